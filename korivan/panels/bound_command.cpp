// bound_command.cpp: composing a sound binding and carrying a binding out.
#include "korivan/panels/bound_command.h"

#include "korivan/host/viewer_link.h"
#include "korivan/panels/binding_text.h"
#include "korivan/sound/wave_devices.h"
#include "platform/api/mmsystem_wave.h"

bool ComposeSoundBinding(SoundBinding& out, LPCSTR format, LPCSTR media, LPCSTR mciCommand, LPCSTR waveFile,
                         WORD waveFlags) {
    out.real = HasRealWaveDevice() != 0;
    out.macro[0] = '\0';
    out.waveFile = BindingText(waveFile);
    out.waveFlags = waveFlags;
    return out.real ? ComposeMciMacro(out.macro, format, media, mciCommand) != 0 : FitsTextField(out.waveFile);
}

void RunBoundCommand(HINSTANCE viewerInstance, const BoundCommand& bound) {
    if (bound.hasSound == 1)
        sndPlaySound(bound.sound, bound.soundFlags);
    else
        RunViewerMacro(viewerInstance, bound.command);
}
