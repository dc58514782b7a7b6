#pragma once

#include <cstddef>
#include <cstdint>

namespace ombrix::fuzz {

// A MoveNew run killed at any call that changes the folder, then a second
// complete run on what is left: every FILE then holds its new content and
// FILE.old its previous one, whatever instant the kill came at.
int crashThenRunAgain(const std::uint8_t* data, std::size_t size);

} // namespace ombrix::fuzz
