// headless_audio.cpp: the recording sink.
#include "platform/mmsystem/headless_audio.h"

#include "platform/core/clock.h"

namespace platform::mmsystem {

bool HeadlessAudioSink::Start(StreamId id, const PcmClip& clip) {
    if (m_failStarts > 0) {
        --m_failStarts;
        return false;
    }
    StreamRecord record;
    record.id = id;
    record.source = clip.source;
    record.format = clip.format;
    record.offset = clip.offset;
    record.bytes = clip.length;
    record.durationMs = clip.durationMs;
    record.startedAtMs = m_clock.NowMs();
    m_streams.push_back(std::move(record));
    return true;
}

StreamRecord* HeadlessAudioSink::Find(StreamId id) {
    for (StreamRecord& record : m_streams) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

void HeadlessAudioSink::Stop(StreamId id) {
    StreamRecord* record = Find(id);
    if (record == nullptr || record->state == StreamState::Stopped) return;
    record->state = StreamState::Stopped;
    record->stoppedAtMs = m_clock.NowMs();
    if (!m_keepStopped) std::erase_if(m_streams, [id](const StreamRecord& r) { return r.id == id; });
}

void HeadlessAudioSink::Pause(StreamId id) {
    StreamRecord* record = Find(id);
    if (record == nullptr || record->state != StreamState::Playing) return;
    record->state = StreamState::Paused;
    ++record->pauses;
}

void HeadlessAudioSink::Resume(StreamId id) {
    StreamRecord* record = Find(id);
    if (record == nullptr || record->state != StreamState::Paused) return;
    record->state = StreamState::Playing;
}

std::size_t HeadlessAudioSink::PlayingCount() const {
    std::size_t count = 0;
    for (const StreamRecord& record : m_streams) {
        if (record.state == StreamState::Playing) ++count;
    }
    return count;
}

}  // namespace platform::mmsystem
