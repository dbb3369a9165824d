// muted_stderr.h: the terminal kept free of what the libraries SDL loads say while it starts its
// video and sound: ALSA's "cannot find card '0'", libwayland's "XDG_RUNTIME_DIR is invalid" and
// the like, which say nothing a person playing a title can act on (what matters comes back
// through SDL_GetError, and the player says it). While a MutedStderr that mutes lives, what the
// process writes to its standard error goes to /dev/null.
// Why so: those libraries are opened by SDL itself (dlopen), so no handler of ours can be set in
// them without linking each for that alone (ALSA's snd_lib_error_set_handler), and no SDL hint
// quiets them; the muting spans only the start-up calls, on the main thread, before the run.
#pragma once

namespace player {

class MutedStderr {
public:
    // Mutes only when `mute` (not under --verbose).
    explicit MutedStderr(bool mute);
    ~MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int m_saved = -1;  // the standard error to give back; -1 when not muted
};

}  // namespace player
