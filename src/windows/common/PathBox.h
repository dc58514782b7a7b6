#pragma once

#include <initializer_list>

class QLineEdit;
class QString;

namespace ombrix {

enum class PathKind { FilesAndFolders, Folders };

// Makes a text box that holds a path easier to fill in: the names of the
// file system are offered as the user types (both "\" and "/" separate
// folders, and a leading drive such as "C:" names the root folder); a file
// or folder dropped from a file manager puts its path into the box; Ctrl+O
// and "Choose…" in the box's context menu open the desktop's file dialog,
// titled after what the box holds ("Choose the donor file"), whose choice
// goes into the box; and Down in a box that is empty or holds
// the text it had here offers the paths remembered for its kind of box
// (memory: "items", "donor", ...; see rememberPath). What the user typed
// stays as typed; a completion keeps its separators.
void enablePathEditing(QLineEdit* box, const QString& memory, PathKind kind = PathKind::FilesAndFolders);
// Takes it away again, for a box that holds a path only in one mode.
void disablePathEditing(QLineEdit* box);
// A run that read the box's path has reached its success message: the path
// joins the remembered paths of the box's kind. Nothing for a box without
// path editing.
void rememberPath(QLineEdit* box);

struct RunMessage;
// Shows a run's message; when it is the one that closes a successful run,
// the paths of boxes are remembered once the user has read it, since the
// message need not wait for the disk.
void reportRemembering(const RunMessage& message, std::initializer_list<QLineEdit*> boxes);

} // namespace ombrix
