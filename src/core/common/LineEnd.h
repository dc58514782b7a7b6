#pragma once

namespace ombrix {

// How the lines of an output end: CR LF, or a lone LF where the input that
// decides is an LF file (its first line end a lone LF).
enum class LineEnd { CrLf, Lf };

} // namespace ombrix
