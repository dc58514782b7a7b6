#pragma once

class QLineEdit;

namespace ombrix {

enum class PathKind { FilesAndFolders, Folders };

// Makes a text box that holds a path easier to fill in: the names of the
// file system are offered as the user types (both "\" and "/" separate
// folders, and a leading drive such as "C:" names the root folder), and a
// file or folder dropped from a file manager puts its path into the box.
// What the user typed stays as typed; a completion keeps its separators.
void enablePathEditing(QLineEdit* box, PathKind kind = PathKind::FilesAndFolders);
// Takes it away again, for a box that holds a path only in one mode.
void disablePathEditing(QLineEdit* box);

} // namespace ombrix
