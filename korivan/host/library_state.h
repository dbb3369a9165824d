// library_state.h: the library-wide values and the one instance record, as plain records.
// Invariants: everything here is zero when the library is loaded (LibraryStart clears it all);
// the instance slot is free while viewerInstance is 0; a bitmap or cursor cache entry with
// handle 0 has count 0; paletteInUse is 1 exactly while libraryPalette is not 0.
// Elsewhere: start-up and attach (library_start.h), the caches (panels/bitmap_cache.h,
// panels/cursor_cache.h), the secondary table (secondary_windows.h).
#pragma once

#include "platform/api/user_windows.h"
#include "platform/api/win_types.h"

constexpr int PANEL_COUNT = 34;                 // panel numbers 0..33
constexpr int BITMAP_CACHE_FIRST_ID = 301;      // "DATA" ids 301..335 are cached
constexpr int BITMAP_CACHE_SIZE = 35;
constexpr int CURSOR_CACHE_FIRST_ID = 400;      // cursors 400..402
constexpr int CURSOR_CACHE_SIZE = 3;
constexpr int SECONDARY_TABLE_SIZE = 6;
constexpr int FLAG_ATOM_COUNT = 20;
constexpr int LAST_SOUND_SIZE = 128;            // a sound name: 127 characters and the zero
constexpr int SHOW_LIST_NAME_SIZE = 256;        // a show list's title file or name: 255 and the zero

// The palette value a video device reports when it has none: never a handle, never deleted.
constexpr HPALETTE NO_PALETTE_TO_REALISE = 0xFFFF;

constexpr WORD CFG_WINDOW = 0x0002;
constexpr WORD CFG_FULLSCREEN = 0x0004;
constexpr WORD CFG_SOUND = 0x0008;
constexpr WORD CFG_LEFT_CHOICE = 0x0010;
constexpr WORD CFG_RIGHT_CHOICE = 0x0020;
constexpr WORD CFG_AT_ATTACH = 0x001A;

struct BitmapCacheEntry {
    HBITMAP bitmap;
    INT refCount;
};

struct CursorCacheEntry {
    HCURSOR cursor;
    INT refCount;
};

struct SecondaryEntry {
    HWND window;
    INT useCount;
    WNDPROC oldProc;
};

struct LibraryState {
    HMODULE moduleHandle;
    INT attachedCount;
    HPALETTE libraryPalette;
    WORD paletteInUse;
    WORD lowMemoryWarned;
    BitmapCacheEntry bitmapCache[BITMAP_CACHE_SIZE];
    CursorCacheEntry cursorCache[CURSOR_CACHE_SIZE];
    SecondaryEntry secondaryTable[SECONDARY_TABLE_SIZE];
    RECT savedWindowRect;
    WORD secondaryMinimising;
    WORD secondaryRestoring;
    WNDPROC buttonBaseProc;
    LONG layoutScaleX;
    LONG layoutScaleY;
    // The sound-device probe runs once per library lifetime (sound/wave_devices.h).
    WORD waveProbeDone;
    WORD realWaveDevice;
    // The sound the last kill-and-play started, stopped by the next one (sound/sound_playback.h).
    char lastMciSound[LAST_SOUND_SIZE];
    // The video probes run once per library lifetime (video/video_availability.h).
    WORD videoProbeDone;
    WORD videoDevicesOk;
    WORD displayProbeDone;
    WORD displayColoursOk;
    // The one active show list (shows/show_list.h): its text, kept locked while it is active,
    // where its next line starts, how it was started, and whether this pass gave an entry.
    HGLOBAL showListText;
    WORD showListNext;
    WORD showListLoops;
    WORD showListGaveEntry;
    char showListTitle[SHOW_LIST_NAME_SIZE];
    char showListName[SHOW_LIST_NAME_SIZE];
};

struct PanelTableEntry {
    WORD templateId;
    HWND panelWindow;
};

struct InstanceRecord {
    HINSTANCE viewerInstance;
    WNDPROC mainOldProc;
    PanelTableEntry panelTable[PANEL_COUNT];
    WORD mainMoveAllowed;
    WORD mainCaptionShown;
    WORD waitCursorSet;
    ATOM flagAtoms[FLAG_ATOM_COUNT];
    HPALETTE picturePalette;
    // 1 while picturePalette is the palette a video device reported: the device owns it.
    WORD picturePaletteReported;
    HWND videoPanelWindow;
    WORD mciConfigFlags;
    WORD fullScreenShowActive;
    WORD fullScreenShowMode;
    WORD showPaused;
    WORD mciDeviceId;
};

LibraryState& Library();
// The one instance slot, attached or free.
InstanceRecord& InstanceSlot();
// Zeroes every library-wide value and the instance slot, as a freshly loaded library has them.
void ClearLibraryState();

// 0 when the slot holds this instance handle, else -1 (also for handle 0: a free slot holds no
// instance, so a window without an instance never finds one).
INT FindInstanceSlot(HINSTANCE viewerInstance);
// The record of the attached instance, or nullptr.
InstanceRecord* AttachedInstance(HINSTANCE viewerInstance);
// The instance handle of a window (GWW_HINSTANCE), as exported operations find their instance.
HINSTANCE WindowInstance(HWND window);
