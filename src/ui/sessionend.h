// SPDX-License-Identifier: MIT
#pragma once

struct FileError;

// The end of the session, when nobody is there to answer a message box: each failure to save is
// written to the standard error stream, naming the file and the system's reason, and makes the
// program's exit status non-zero.
class SessionEnd {
public:
    void fileError(const FileError &error);
    bool failed() const { return m_failed; }
    int exitStatus() const { return m_failed ? 1 : 0; }

private:
    bool m_failed = false;
};
