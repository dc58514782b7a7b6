#pragma once

#include "core/common/LineEnd.h"
#include "core/common/TemporaryFiles.h"

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

class SystemCalls;

// A text file written on a channel. The lines go to a new file in the
// output's folder that has no name yet (where the file system can make one;
// elsewhere a hidden temporary file, see TemporaryFiles) and that only
// putInPlace names, under a hidden temporary name and at once, in one rename,
// under the output's name: until then an earlier file of that name stays as
// it was, and a channel that is never put in place leaves nothing behind,
// whatever ends the program. The file is made readable by its owner alone
// and gets its final mode only just before it is put in place: the earlier
// file's permissions, or those of a new file. Its data are on the disk before
// it replaces an earlier file. Lines are gathered and handed to the system in
// whole blocks; every line written ends with the channel's line end.
// Failures are thrown as Failure with their error kind.
class OutputChannel {
public:
    static constexpr std::size_t kWriteBlock = 128 * 1024;

    // Where an output goes: its name, the file now under that name (if
    // there is one) and the folder it lies in.
    struct Place {
        std::string native;
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        dev_t folderDevice = 0;
        ino_t folderInode = 0;
        std::string name;

        // The file under the name is this one.
        bool holds(dev_t otherDevice, ino_t otherInode) const
        {
            return exists && device == otherDevice && inode == otherInode;
        }
        bool sameAs(const Place& other) const;
    };

    // Looks at the place for an output at native (a path the system takes
    // as is) without creating or changing anything: a name that is taken by
    // anything but a regular file fails with kind 75.
    static Place lookUp(SystemCalls& calls, const std::string& native);

    // Creates the temporary file. An earlier file under the name that may
    // not be written fails with kind 75, as does a folder that may not be
    // written to.
    OutputChannel(SystemCalls& calls, Place place, LineEnd lineEnd);
    // Removes the temporary file unless it has been put in place; never fails.
    ~OutputChannel();
    OutputChannel(const OutputChannel&) = delete;
    OutputChannel& operator=(const OutputChannel&) = delete;

    const Place& place() const { return m_place; }
    LineEnd lineEnd() const { return m_lineEnd; }

    void writeLine(std::string_view line)
    {
        m_pending.append(line);
        m_pending.append(m_endBytes);
        if (m_pending.size() >= kWriteBlock)
            writeWholeBlocks();
    }
    // The bytes that end every line written.
    std::string_view lineEndBytes() const { return m_endBytes; }
    // Writes text that is a line already ended with lineEndBytes, in one
    // piece: a line built with its end costs one copy less.
    void writeEndedLine(std::string_view text)
    {
        m_pending.append(text);
        if (m_pending.size() >= kWriteBlock)
            writeWholeBlocks();
    }
    // The UTF-8 byte-order mark, as the first bytes of the file.
    void writeByteOrderMark();
    // Writes bytes as they are: whole lines, each already ending as
    // writeLine would end it, or the start of a line that writeLine ends.
    void writeLines(const char* bytes, std::size_t size);
    // Hands everything gathered to the system, so that a write failure is
    // reported now.
    void flush();
    // Hands everything over, closes the file and renames it to the output's
    // name, replacing an earlier file there, and syncs the folder. Nothing
    // can be written after. See also putInPlaceTogether.
    void putInPlace();

    // The two steps of putInPlace. makeReady does all that may fail before
    // the output's name changes: what is gathered handed over, the final
    // mode, the data synced when an earlier file is to be replaced, the file
    // named under its hidden temporary name and closed. takeName then
    // renames it to the output's name. Neither syncs the folder.
    void makeReady();
    void takeName();

private:
    void createTemporary();
    void createNamedTemporary(const std::string& folder);
    void writeWholeBlocks();
    void writePending(std::size_t count);

    SystemCalls& m_calls;
    Place m_place;
    // The hidden temporary name, empty while the file has none.
    std::string m_temporary;
    WatchedTemporary m_watched;
    int m_fd = -1;
    bool m_ready = false;
    bool m_inPlace = false;
    LineEnd m_lineEnd;
    std::string_view m_endBytes;
    std::string m_pending;
};

} // namespace ombrix
