// message_box_test.cpp: message boxes answered without anyone at the machine (a queued answer,
// else the configured one when the box has that button, else its default button) and written
// to the event log with owner, caption, text, style and answer.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/message_box.h"
#include "tests/platform/user/user_fixture.h"

namespace user_test {
namespace {

TEST(MessageBox, AnswersFromTheQueueTheConfigurationOrTheDefaultButton) {
    static const struct {
        const char* name;
        UINT style;
        int configured;  // MachineConfig::messageBoxAnswer
        int queued;      // 0: none
        int answer;
        const char* answerName;
        bool mismatchLogged;
    } cases[] = {
        {"nothing set: the default button", MB_OK | MB_ICONHAND, 0, 0, IDOK, "ok", false},
        {"nothing set: MB_DEFBUTTON2", MB_YESNO | MB_DEFBUTTON2, 0, 0, IDNO, "no", false},
        {"MB_DEFBUTTON3 of two buttons: the first", MB_YESNO | MB_DEFBUTTON3, 0, 0, IDYES, "yes", false},
        {"configured answer the box has", MB_YESNO | MB_ICONQUESTION, IDNO, 0, IDNO, "no", false},
        {"configured answer the box lacks", MB_OK, IDYES, 0, IDOK, "ok", false},
        {"queued answer wins over the configuration", MB_YESNO, IDNO, IDYES, IDYES, "yes", false},
        {"queued answer the box lacks: default, logged", MB_OKCANCEL, 0, IDYES, IDOK, "ok", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        platform::MachineConfig config;
        config.messageBoxAnswer = row.configured;
        platform::Machine machine(config);
        if (row.queued != 0) platform::user::User().Answers().Queue(row.queued);

        EXPECT_EQ(MessageBox(0, "Do you wish to exit?", "StarVALE", row.style), row.answer);
        const std::vector<std::string> boxes = Events("msgbox");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], Expected(platform::Event("msgbox")
                                                   .Int("owner", 0)
                                                   .Str("caption", "StarVALE")
                                                   .Str("text", "Do you wish to exit?")
                                                   .Int("style", row.style)
                                                   .Str("answer", row.answerName)));
        EXPECT_EQ(HasError("was queued for a message box without that button"), row.mismatchLogged);
        EXPECT_EQ(platform::user::User().Answers().Pending(), 0u);
    }
}

class MessageBoxTest : public UserTest {};

TEST_F(MessageBoxTest, TheOwnerIsLoggedAndAMissingCaptionReadsError) {
    HWND owner = GetDesktopWindow();
    EXPECT_EQ(MessageBox(owner, "LOW MEMORY WARNING.\nClose other applications.", nullptr, MB_SYSTEMMODAL | MB_ICONHAND),
              IDOK);
    const std::vector<std::string> boxes = Events("msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], Expected(platform::Event("msgbox")
                                     .Int("owner", owner)
                                     .Str("caption", "Error")
                                     .Str("text", "LOW MEMORY WARNING.\nClose other applications.")
                                     .Int("style", MB_SYSTEMMODAL | MB_ICONHAND)
                                     .Str("answer", "ok")));
}

TEST_F(MessageBoxTest, AnOwnerThatIsNotAWindowGetsNoBox) {
    EXPECT_EQ(MessageBox(0x6FFE, "text", "caption", MB_OK), 0);
    EXPECT_TRUE(Events("msgbox").empty());
    EXPECT_TRUE(HasError("MessageBox"));
}

}  // namespace
}  // namespace user_test
