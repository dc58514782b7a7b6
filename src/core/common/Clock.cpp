#include "core/common/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace ombrix {

namespace {
// SOURCE_DATE_EPOCH's date; none when it is unset or not a whole number, in
// which case the date is today's as without it.
std::optional<QDate> sourceDate()
{
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value || !*value)
        return std::nullopt;
    const std::string_view text(value);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size() || seconds < 0)
        return std::nullopt;
    const QDate date = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
    return date.isValid() ? std::optional(date) : std::nullopt;
}
} // namespace

std::string Clock::todayText() const
{
    const QDate date = sourceDate().value_or(QDate::currentDate());
    return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
}

const Clock& Clock::real()
{
    static const Clock clock;
    return clock;
}

} // namespace ombrix
