/*
 * Formats the current local date on each call, unless a stored text overrides it until cleared.
 */
#include "core/common/TodayText.h"

#include <QDate>
#include <QLocale>

#include <optional>

namespace ombrix {

namespace {
// Unset means no override; an empty string still counts as one.
std::optional<std::string> g_fixed;
}

std::string todayText()
{
    if (g_fixed)
        return *g_fixed;
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void setTodayTextForTesting(const std::string& text) { g_fixed = text; }

void clearTodayTextForTesting() { g_fixed.reset(); }

} // namespace ombrix
