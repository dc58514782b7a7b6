#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace ombrix {

// The choose-target question asked on a terminal: the question's lines and
// its entries numbered from 1 on standard error, then a line read from input
// until it holds an entry's number or its name. Nothing, when input ends.
std::optional<std::string> askOnTerminal(const std::string& question, const std::vector<std::string>& choices,
                                         std::istream& input);

// True when standard input is a terminal, on which a question can be asked.
bool inputIsTerminal();

} // namespace ombrix
