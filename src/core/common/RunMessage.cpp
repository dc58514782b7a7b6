/*
 * Builds the words from the catalogue at each call.
 */
#include "core/common/RunMessage.h"

#include "core/common/MessageCatalogue.h"

namespace ombrix {

std::string RunMessage::text() const { return messageText(id, arguments); }

} // namespace ombrix
