// event_log.h: the event log, one JSON object a line, each opening with "t" (milliseconds on the
// platform clock) and "ev". Every effect a user or a title could notice is written here; tests
// read the lines back from memory, the player has them written to a file as they come (and then
// none is kept, so that hours of play run in flat memory).
// Causes: a cause (a macro) opens a scope with Enter and closes it with Leave; every line written
// while scopes are open ends with "in", the id of the innermost one, so a reader can rebuild
// what caused what even though a macro's own line comes when it returns, after its effects.
// Invariants: every line is valid JSON in UTF-8 (text bytes are read as Windows-1252, the
// code page of the titles); keys keep the order they were added in; ids count up from 1.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/api/win_types.h"

namespace platform {

class Clock;

// One event being built: Event("window").Str("op", "create").Int("hwnd", 0x1234).
class Event {
public:
    explicit Event(std::string_view ev);

    Event& Str(std::string_view key, std::string_view value);
    Event& Str(std::string_view key, const char* value);  // nullptr gives null
    Event& Int(std::string_view key, std::int64_t value);
    Event& Bool(std::string_view key, bool value);
    Event& Null(std::string_view key);
    Event& Rect(std::string_view key, const RECT& r);  // [left, top, right, bottom]
    Event& IntPairs(std::string_view key, const std::vector<std::pair<std::int64_t, std::int64_t>>& pairs);  // [[a, b], ...]

    std::string_view Name() const { return m_name; }
    // The fields after "t" and "ev", already in JSON: `,"op":"create",...`.
    const std::string& Fields() const { return m_fields; }
    // The text given as `key`, in UTF-8 as the log writes it; nullopt when there is none.
    std::optional<std::string> Text(std::string_view key) const;

private:
    void Key(std::string_view key);

    std::string m_name;
    std::string m_fields;
};

// Told of each event as it is written: a reader that follows the log as it grows (the player
// counts a run's errors and message boxes so, since a log written to a file keeps no lines).
class EventObserver {
public:
    virtual void Written(const Event& event) = 0;

protected:
    ~EventObserver() = default;
};

class EventLog {
public:
    // `keepLines` false: Lines() stays empty, so that a machine booted for a very long run does
    // not grow; a mirror file still gets every line.
    explicit EventLog(const Clock& clock, bool keepLines = true);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void Write(const Event& event);
    // An "error" event: something refused, said plainly.
    void Error(std::string_view text);
    void Note(std::string_view text);

    // Opens a cause's scope and answers its id; Leave closes the innermost one.
    std::uint64_t Enter();
    void Leave();

    // Every line written so far, while the log is kept in memory (until it goes to a file).
    const std::vector<std::string>& Lines() const { return m_lines; }
    // Writes each line to `file` from now on, as it comes, and keeps none in memory any more (the
    // log closes the file; the caller made it, so it decides where and how: the player beneath
    // its output folder, without following links).
    void WriteTo(std::FILE* file);
    // Tells `observer` of every event from now on (nullptr: none); it must outlive the log or be
    // taken off first.
    void Observe(EventObserver* observer) { m_observer = observer; }

private:
    const Clock& m_clock;
    bool m_keepLines;
    std::vector<std::string> m_lines;
    std::vector<std::uint64_t> m_scopes;
    std::uint64_t m_lastScope = 0;
    std::FILE* m_file = nullptr;
    EventObserver* m_observer = nullptr;
};

// JSON string literal of text read as Windows-1252, with its quotes.
std::string JsonQuote(std::string_view text);

}  // namespace platform
