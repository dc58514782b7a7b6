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

// The entry that given names: the one spelt so, else the one shown so
// (printable), else the one entry spelt so without regard to case. None
// when no entry, or more than one without regard to case, fits.
std::optional<std::string> choiceNamed(const std::string& given, const std::vector<std::string>& choices);

// True when standard input is a terminal, on which a question can be asked.
bool inputIsTerminal();

} // namespace ombrix
