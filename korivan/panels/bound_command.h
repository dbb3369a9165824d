// bound_command.h: what a button or a hot spot is bound to, in the fields both records keep
// (command, hasSound, sound, soundFlags, action): storing a sound binding, copying a binding out
// before a press carries it out (its panel action may free the record), and carrying it out.
// A sound binding is the MCICommand macro with a real wave device, else the wave file and its
// sndPlaySound flags; nothing is stored when the one used does not fit its field.
#pragma once

#include "korivan/panels/panel_record.h"
#include "korivan/sound/mci_macros.h"
#include "platform/api/win_types.h"
#include "platform/base/bounded_copy.h"

// A sound binding composed and checked, ready to store.
struct SoundBinding {
    bool real;                   // a real wave device: the macro is stored, else the wave file
    char macro[MCI_MACRO_SIZE];  // empty without a real device
    LPCSTR waveFile;             // never null
    WORD waveFlags;
};

// Composes the macro from `format` (MCI_MACRO_FORMAT for buttons, MCI_HOT_SPOT_MACRO_FORMAT for
// hot spots) or checks the wave file; false when what would be stored does not fit.
bool ComposeSoundBinding(SoundBinding& out, LPCSTR format, LPCSTR media, LPCSTR mciCommand, LPCSTR waveFile,
                         WORD waveFlags);

// BoundRecord: ButtonRecord or HotSpotRecord. The action is the caller's to set.
template <typename BoundRecord>
void StoreSoundBinding(BoundRecord& record, const SoundBinding& binding) {
    record.hasSound = binding.real ? 0 : 1;
    platform::base::CopyBounded(record.command, sizeof record.command, binding.macro);
    if (!binding.real) {
        platform::base::CopyBounded(record.sound, sizeof record.sound, binding.waveFile);
        record.soundFlags = binding.waveFlags;
    }
}

// A binding copied out of its record.
struct BoundCommand {
    char command[TEXT_SIZE];
    char sound[TEXT_SIZE];
    WORD soundFlags;
    WORD hasSound;
    WORD action;
};

template <typename BoundRecord>
BoundCommand CopyBoundCommand(const BoundRecord& record) {
    BoundCommand bound{};
    platform::base::CopyBounded(bound.command, sizeof bound.command, record.command);
    platform::base::CopyBounded(bound.sound, sizeof bound.sound, record.sound);
    bound.soundFlags = record.soundFlags;
    bound.hasSound = record.hasSound;
    bound.action = record.action;
    return bound;
}

// Plays the wave file of a sound binding, or hands the command to the instance's Viewer. The
// panel action is the caller's, before this.
void RunBoundCommand(HINSTANCE viewerInstance, const BoundCommand& bound);
