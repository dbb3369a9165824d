// media_reader.cpp: reading media files through KERNEL's DOS file calls.
#include "platform/mmsystem/media_reader.h"

#include "platform/api/kernel_files.h"
#include "platform/api/mmsystem_mmio.h"
#include "platform/mmsystem/mmio.h"
#include "platform/mmsystem/mmsystem_state.h"

namespace platform::mmsystem {

MediaBytes ReadMediaFile(std::string_view caller, std::string_view name, std::uint32_t cap, MediaExtent extent) {
    MediaBytes result;
    OpenedDosFile opened = Mm().Mmio().OpenDosFile(caller, name);
    if (opened.file == HFILE_ERROR) {
        result.error = MediaReadError::NotFound;
        return result;
    }
    result.dosPath = opened.dosPath;

    LONG size = _llseek(opened.file, 0, 2);
    if (size < 0 || _llseek(opened.file, 0, 0) != 0) {
        _lclose(opened.file);
        result.error = MediaReadError::ReadFailed;
        return result;
    }
    result.fileSize = static_cast<std::uint32_t>(size);
    std::uint32_t wanted = result.fileSize;
    if (wanted > cap) {
        if (extent == MediaExtent::Whole) {
            _lclose(opened.file);
            result.error = MediaReadError::TooLarge;
            return result;
        }
        wanted = cap;
    }
    result.bytes.resize(wanted);
    LONG got = wanted == 0 ? 0 : _hread(opened.file, result.bytes.data(), static_cast<LONG>(wanted));
    _lclose(opened.file);
    if (got != static_cast<LONG>(wanted)) {
        result.bytes.clear();
        result.error = MediaReadError::ReadFailed;
    }
    return result;
}

}  // namespace platform::mmsystem
