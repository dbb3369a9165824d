// av_encoding.h: opening one of libavcodec's encoders so that it gives the same bytes every run
// (one thread, bit-exact), and running frames through it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "tools/videos/av_handles.h"

namespace videos {

// An option by its name and value as FFmpeg spells them ("max_strips", "3").
using EncoderOption = std::pair<const char*, const char*>;

// The encoder `name`, set up by `configure` (sizes, formats, rates, time base) and given
// `options` as it opens; nothing when libavcodec has no such encoder, or will not open it so, or
// the encoder has no such option.
CodecContextPtr OpenEncoder(const char* name, const std::function<void(AVCodecContext&)>& configure,
                            const std::vector<EncoderOption>& options = {});

// Every packet the encoder gives for the frames, in order, the encoder drained at the end; nothing
// when it refuses a frame.
std::optional<std::vector<PacketPtr>> EncodeAll(AVCodecContext& encoder, const std::vector<FramePtr>& frames);

}  // namespace videos
