// avi_file.cpp: chunks are opened with a zero size and closed by writing the size they came to,
// padded to an even length as RIFF wants (the pad byte not counted in the size).
#include "tools/videos/avi_file.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "tools/file_forms/byte_sink.h"

namespace videos {

using file_forms::ByteSink;
namespace {

// Builds a whole AVI file in one growing byte buffer and hands that buffer back. WriteAvi checks
// its arguments, cuts the sound into one piece a frame, then writes the header list, the movie
// list and the index in that order. A chunk is opened before its content and closed after it;
// closing measures up to the end of the buffer, so nested chunks must be closed innermost first.
// The movie writer notes where each chunk begins, and the index is written from those notes.
constexpr std::uint32_t AVIF_HASINDEX = 0x10;
constexpr std::uint32_t AVIF_ISINTERLEAVED = 0x100;
constexpr std::uint32_t AVIIF_KEYFRAME = 0x10;
constexpr std::uint32_t WAVE_FORMAT_PCM = 1;
constexpr std::uint32_t BITMAP_INFO_HEADER_BYTES = 40;
constexpr std::uint32_t DEFAULT_QUALITY = 0xFFFFFFFF;
constexpr std::size_t MAX_COLOURS = 256;

// Writes a chunk's id and a size to be filled in; answers where the size is.
std::size_t OpenChunk(ByteSink& out, std::string_view id) {
    out.Text(id);
    const std::size_t sizeAt = out.bytes.size();
    out.U32(0);
    return sizeAt;
}

// The type goes in after the size field and so counts towards the list's size: a list with nothing
// in it closes with size 4.
std::size_t OpenList(ByteSink& out, std::string_view type) {
    const std::size_t sizeAt = OpenChunk(out, "LIST");
    out.Text(type);
    return sizeAt;
}

// Takes the position OpenChunk answered and fills in the size, low byte first. Five data bytes
// give size 5 and one pad byte; an enclosing list still open then counts 4 + 4 + 5 + 1 = 14 bytes
// for that chunk, pad included.
void CloseChunk(ByteSink& out, std::size_t sizeAt) {
    const std::size_t size = out.bytes.size() - sizeAt - 4;
    for (std::size_t i = 0; i < 4; ++i) out.bytes[sizeAt + i] = static_cast<std::uint8_t>(size >> (8 * i));
    if (size % 2 != 0) out.U8(0);
}

void PutChunk(ByteSink& out, std::string_view id, const std::vector<std::uint8_t>& data) {
    const std::size_t sizeAt = OpenChunk(out, id);
    out.bytes.insert(out.bytes.end(), data.begin(), data.end());
    CloseChunk(out, sizeAt);
}

// Refers to WriteAvi's arguments without copying them, so it must not outlive that call; only the
// cut sound is its own.
struct Movie {
    const AviVideo& video;
    const std::optional<AviSound>& sound;
    std::vector<std::vector<std::uint8_t>> soundChunks;  // one a frame, when there is sound

    std::uint32_t LargestFrame() const {
        std::size_t largest = 0;
        for (const EncodedFrame& frame : video.frames) largest = std::max(largest, frame.bytes.size());
        return static_cast<std::uint32_t>(largest);
    }
    std::uint32_t LargestSoundChunk() const {
        std::size_t largest = 0;
        for (const auto& chunk : soundChunks) largest = std::max(largest, chunk.size());
        return static_cast<std::uint32_t>(largest);
    }
    std::uint32_t SoundBytesPerSecond() const {
        return sound ? static_cast<std::uint32_t>(sound->format.samplesPerSecond * sound->format.BlockBytes()) : 0;
    }
};

// Chunk i holds the blocks from i * blocks / frames up to (i + 1) * blocks / frames.
std::vector<std::vector<std::uint8_t>> CutSound(const AviSound& sound, std::size_t frames) {
    const auto blockBytes = static_cast<std::size_t>(sound.format.BlockBytes());
    const std::size_t blocks = sound.samples.size() / blockBytes;
    std::vector<std::vector<std::uint8_t>> chunks;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto from = sound.samples.begin() + static_cast<std::ptrdiff_t>(i * blocks / frames * blockBytes);
        const auto to = sound.samples.begin() + static_cast<std::ptrdiff_t>((i + 1) * blocks / frames * blockBytes);
        chunks.emplace_back(from, to);
    }
    return chunks;
}

void PutMainHeader(ByteSink& out, const Movie& movie) {
    const AviVideo& video = movie.video;
    const auto fps = static_cast<std::uint32_t>(video.framesPerSecond);
    const std::size_t sizeAt = OpenChunk(out, "avih");
    // Half of fps is added to round to the nearest: at 15 frames a second, 1000007 / 15 gives
    // 66667.
    out.U32((1000000 + fps / 2) / fps);  // microseconds a frame
    // An upper estimate of the bytes a second, reckoned as if every frame were as large as the
    // largest.
    out.U32(movie.LargestFrame() * fps + movie.SoundBytesPerSecond());
    out.U32(0);  // padding granularity
    out.U32(AVIF_HASINDEX | (movie.sound ? AVIF_ISINTERLEAVED : 0));
    out.U32(static_cast<std::uint32_t>(video.frames.size()));
    out.U32(0);  // initial frames
    out.U32(movie.sound ? 2 : 1);
    // The larger of the two, so that a buffer of this size holds any one chunk of either stream.
    out.U32(std::max(movie.LargestFrame(), movie.LargestSoundChunk()));
    out.U32(static_cast<std::uint32_t>(video.width));
    out.U32(static_cast<std::uint32_t>(video.height));
    for (int i = 0; i < 4; ++i) out.U32(0);  // reserved
    CloseChunk(out, sizeAt);
}

struct StreamHeader {
    std::string_view type;
    std::string_view handler;
    std::uint32_t scale, rate, length, suggestedBuffer, sampleSize;
    int width, height;
};

void PutStreamHeader(ByteSink& out, const StreamHeader& header) {
    const std::size_t sizeAt = OpenChunk(out, "strh");
    out.Text(header.type);
    // The field takes four bytes even for a stream without a handler; leaving it out would shift
    // all the fields after it.
    if (header.handler.empty()) {
        out.U32(0);
    } else {
        out.Text(header.handler);
    }
    out.U32(0);  // flags
    out.U16(0);  // priority
    out.U16(0);  // language
    out.U32(0);  // initial frames
    // Rate divided by scale is the number of units a second, and length counts in the same units:
    // frames for video, blocks for sound.
    out.U32(header.scale);
    out.U32(header.rate);
    out.U32(0);  // start
    out.U32(header.length);
    out.U32(header.suggestedBuffer);
    out.U32(DEFAULT_QUALITY);
    out.U32(header.sampleSize);
    out.U16(0);  // the frame rectangle: left, top, right, bottom
    out.U16(0);
    out.U16(static_cast<std::uint32_t>(header.width));
    out.U16(static_cast<std::uint32_t>(header.height));
    CloseChunk(out, sizeAt);
}

void PutBitmapFormat(ByteSink& out, const AviVideo& video, std::uint32_t largestFrame) {
    const auto width = static_cast<std::uint32_t>(video.width);
    const auto height = static_cast<std::uint32_t>(video.height);
    const auto bits = static_cast<std::uint32_t>(video.bitsPerPixel);
    // At other depths the colours are ignored and no table is written.
    const std::uint32_t tableEntries = bits == 8 ? static_cast<std::uint32_t>(video.colours.size()) : 0;
    // Rows are rounded up to whole 32-bit words: at 8 bits, a width of 5 gives (40 + 31) / 32 * 4
    // = 8 bytes a row.
    const std::uint32_t dibBytes = (width * bits + 31) / 32 * 4 * height;

    const std::size_t sizeAt = OpenChunk(out, "strf");
    out.U32(BITMAP_INFO_HEADER_BYTES);
    out.U32(width);
    out.U32(height);  // positive: rows bottom-up
    out.U16(1);       // planes
    out.U16(bits);
    out.U32(video.compression);
    // Uncompressed frames have a size that follows from the dimensions; compressed ones vary, so
    // the largest stands for them.
    out.U32(video.compression == BI_RGB ? dibBytes : largestFrame);
    out.U32(0);  // horizontal resolution
    out.U32(0);  // vertical resolution
    out.U32(tableEntries);
    out.U32(0);  // important colours: all
    for (std::uint32_t i = 0; i < tableEntries; ++i) {
        out.U8(video.colours[i].b);
        out.U8(video.colours[i].g);
        out.U8(video.colours[i].r);
        out.U8(0);
    }
    CloseChunk(out, sizeAt);
}

void PutVideoStream(ByteSink& out, const Movie& movie) {
    const AviVideo& video = movie.video;
    const std::size_t listAt = OpenList(out, "strl");
    // A sample size of 0 marks samples that vary in size, each frame being a chunk of its own.
    PutStreamHeader(out, {"vids", video.handler, 1, static_cast<std::uint32_t>(video.framesPerSecond),
                          static_cast<std::uint32_t>(video.frames.size()), movie.LargestFrame(), 0, video.width,
                          video.height});
    PutBitmapFormat(out, video, movie.LargestFrame());
    CloseChunk(out, listAt);
}

void PutSoundStream(ByteSink& out, const Movie& movie) {
    // The sound is dereferenced unchecked, so this may be called only when the movie has sound.
    const PcmFormat& format = movie.sound->format;
    const auto blockBytes = static_cast<std::uint32_t>(format.BlockBytes());
    const auto blocks = static_cast<std::uint32_t>(movie.sound->samples.size()) / blockBytes;
    const std::size_t listAt = OpenList(out, "strl");
    // The rate is samples a second times block bytes and the scale is block bytes, so their
    // quotient is exactly the samples a second.
    PutStreamHeader(out, {"auds", "", blockBytes, movie.SoundBytesPerSecond(), blocks, movie.LargestSoundChunk(),
                          blockBytes, 0, 0});
    const std::size_t formatAt = OpenChunk(out, "strf");
    out.U16(WAVE_FORMAT_PCM);
    out.U16(static_cast<std::uint32_t>(format.channels));
    out.U32(static_cast<std::uint32_t>(format.samplesPerSecond));
    out.U32(movie.SoundBytesPerSecond());
    out.U16(blockBytes);
    out.U16(static_cast<std::uint32_t>(format.bitsPerSample));
    out.U16(0);  // no extra format bytes
    CloseChunk(out, formatAt);
    CloseChunk(out, listAt);
}

// The ids are views of string literals, so entries stay valid after the function that made them
// returns.
struct IndexEntry {
    std::string_view id;
    std::uint32_t flags;
    std::uint32_t offset;  // of the chunk's id, from the 'movi' list type
    std::uint32_t size;
};

std::vector<IndexEntry> PutMovieList(ByteSink& out, const Movie& movie) {
    // The digits are the stream's number, in the order of the 'strl' lists: video is 00 because
    // its header is written first, sound 01.
    const std::string_view frameId = movie.video.compression == BI_RGB ? "00db" : "00dc";
    std::vector<IndexEntry> index;
    const std::size_t listAt = OpenList(out, "movi");
    // The list type comes right after the four-byte size, so the first chunk in the list has
    // offset 4.
    const std::size_t typeAt = listAt + 4;
    auto put = [&](std::string_view id, std::uint32_t flags, const std::vector<std::uint8_t>& data) {
        // The offset has to be taken before PutChunk adds to the buffer. The size leaves out the
        // pad byte while the next offset includes it: after a first frame of 5 bytes at offset 4,
        // the next chunk is at 4 + 8 + 5 + 1 = 18.
        index.push_back({id, flags, static_cast<std::uint32_t>(out.bytes.size() - typeAt),
                         static_cast<std::uint32_t>(data.size())});
        PutChunk(out, id, data);
    };
    for (std::size_t i = 0; i < movie.video.frames.size(); ++i) {
        const EncodedFrame& frame = movie.video.frames[i];
        put(frameId, frame.key ? AVIIF_KEYFRAME : 0, frame.bytes);
        // Indexing by frame is in range because WriteAvi has the sound cut into exactly as many
        // chunks as there are frames.
        if (movie.sound) put("01wb", AVIIF_KEYFRAME, movie.soundChunks[i]);
    }
    CloseChunk(out, listAt);
    return index;
}

void PutIndex(ByteSink& out, const std::vector<IndexEntry>& index) {
    const std::size_t sizeAt = OpenChunk(out, "idx1");
    for (const IndexEntry& entry : index) {
        out.Text(entry.id);
        out.U32(entry.flags);
        out.U32(entry.offset);
        out.U32(entry.size);
    }
    CloseChunk(out, sizeAt);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> WriteAvi(const AviVideo& video, const std::optional<AviSound>& sound) {
    // Frame bytes are copied into the file as given; they are not compared with the stated size,
    // depth or compression.
    if (video.frames.empty() || video.handler.size() != 4) return std::nullopt;
    if (video.bitsPerPixel == 8 && (video.colours.empty() || video.colours.size() > MAX_COLOURS)) return std::nullopt;
    // The block size is tested first because the remainder here, and later CutSound, divide by it.
    // Sound with no samples passes and gives an empty chunk for each frame.
    if (sound && (sound->format.BlockBytes() <= 0 ||
                  sound->samples.size() % static_cast<std::size_t>(sound->format.BlockBytes()) != 0))
        return std::nullopt;
    Movie movie{video, sound, sound ? CutSound(*sound, video.frames.size()) : std::vector<std::vector<std::uint8_t>>{}};

    ByteSink out;
    const std::size_t riffAt = OpenChunk(out, "RIFF");
    out.Text("AVI ");
    const std::size_t headersAt = OpenList(out, "hdrl");
    PutMainHeader(out, movie);
    PutVideoStream(out, movie);
    if (sound) PutSoundStream(out, movie);
    CloseChunk(out, headersAt);
    // The inner call is an argument, so it finishes before PutIndex starts: the movie list is
    // written and closed before the index chunk opens.
    PutIndex(out, PutMovieList(out, movie));
    CloseChunk(out, riffAt);
    // The move is needed: a member of a local object is not moved from by itself on return, and
    // the whole file would be copied.
    return std::move(out.bytes);
}

}  // namespace videos
