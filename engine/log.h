#pragma once
// The diagnostic log ruaLog.txt in the per-user folder. The file is opened by
// the first write of a run (so a run that logs nothing makes no file) and a
// write that cannot reach it is dropped silently. Every write is flushed at
// once, so the log survives a kill or a crash. Text from outside the program
// is always passed as an argument of a "%s", never as the format.

class ruaLogImpl;

class ruaLog {
public:
    static ruaLog* Get();
    // Creates the log with this file (a full path; nullptr: the default file)
    // and append flag; on an existing log only the file name changes.
    static ruaLog* Create(const char* fileName, bool append);
    static void Destroy();

    // One line: "<asctime without its newline>: " when timestamps are on, the
    // formatted text, then a line end.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The formatted text alone.
    void PrintfRaw(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetTimestamps(bool on);
    // Off, every write is dropped before it is formatted: for runs of the
    // loaders by the thousand (fuzzing), where the lines only cost time.
    void SetEnabled(bool on);
    void Open();
    void Close();
    void Flush();

private:
    ruaLog();
    ~ruaLog();
    ruaLogImpl* impl_;
};
