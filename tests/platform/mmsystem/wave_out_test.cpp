// wave_out_test.cpp: the wave-output devices a machine reports from its settings: how many, and
// each one's capabilities with its product name, as a title's sound-device probe reads them.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/api/mmsystem_wave.h"
#include "tests/platform/mmsystem/mm_fixture.h"

namespace {

using namespace testsupport;

TEST(WaveOutDevices, CountAndNameTheConfiguredDevices) {
    static const struct {
        const char* name;
        std::vector<std::string> devices;
    } cases[] = {
        {"none", NO_DEVICES},
        {"only the PC speaker", SPEAKER_ONLY},
        {"a real card", REAL_CARD},
        {"both", SPEAKER_AND_CARD},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MmMachine mm({row.devices});
        ASSERT_EQ(waveOutGetNumDevs(), row.devices.size());
        for (UINT id = 0; id < row.devices.size(); ++id) {
            WAVEOUTCAPS caps{};
            ASSERT_EQ(waveOutGetDevCaps(id, &caps, sizeof(caps)), MMSYSERR_NOERROR);
            EXPECT_STREQ(caps.szPname, row.devices[id].c_str());
            EXPECT_EQ(caps.vDriverVersion, 0x0100);
            EXPECT_NE(caps.dwFormats, 0u);
        }
        WAVEOUTCAPS caps{};
        EXPECT_EQ(waveOutGetDevCaps(static_cast<UINT>(row.devices.size()), &caps, sizeof(caps)), MMSYSERR_BADDEVICEID);
        EXPECT_EQ(waveOutGetDevCaps(WAVE_MAPPER, &caps, sizeof(caps)), MMSYSERR_BADDEVICEID);
    }
}

TEST(WaveOutDevices, TheSpeakerDriverOffersOnlyEightBitMono) {
    MmMachine mm({SPEAKER_AND_CARD});
    WAVEOUTCAPS speaker{}, card{};
    ASSERT_EQ(waveOutGetDevCaps(0, &speaker, sizeof(speaker)), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutGetDevCaps(1, &card, sizeof(card)), MMSYSERR_NOERROR);
    EXPECT_EQ(speaker.wChannels, 1);
    EXPECT_EQ(speaker.dwFormats & (WAVE_FORMAT_1M16 | WAVE_FORMAT_1S08 | WAVE_FORMAT_4S16), 0u);
    EXPECT_EQ(card.wChannels, 2);
    EXPECT_NE(card.dwFormats & WAVE_FORMAT_4S16, 0u);
}

TEST(WaveOutDevices, CopiesNoMoreThanTheCallerAskedFor) {
    MmMachine mm({{"A product name much longer than thirty-one characters"}});
    WAVEOUTCAPS caps;
    std::memset(&caps, 0x5A, sizeof(caps));
    // Only the ids and the version: the name and everything after stay as they were.
    ASSERT_EQ(waveOutGetDevCaps(0, &caps, offsetof(WAVEOUTCAPS, szPname)), MMSYSERR_NOERROR);
    EXPECT_EQ(caps.vDriverVersion, 0x0100);
    EXPECT_EQ(static_cast<unsigned char>(caps.szPname[0]), 0x5A);

    ASSERT_EQ(waveOutGetDevCaps(0, &caps, sizeof(caps)), MMSYSERR_NOERROR);
    EXPECT_EQ(std::strlen(caps.szPname), static_cast<std::size_t>(MAXPNAMELEN - 1));
    EXPECT_EQ(waveOutGetDevCaps(0, &caps, 0), MMSYSERR_NOERROR);
    EXPECT_EQ(waveOutGetDevCaps(0, nullptr, sizeof(caps)), MMSYSERR_INVALPARAM);
}

}  // namespace
