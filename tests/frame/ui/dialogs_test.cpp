/*
 * Plays through the game's dialogs: the yes or no question, text entry, keypad and rating prompt.
 * Taps go to shown texts or to positions, and each dialog's answers are collected through its
 * callback. Dialogs open and close over time, so the cases run the scheduler between touches. The
 * flag vistrel.isUserInput, which the text entry and keypad hold while they are up, shows whether
 * they gave the keyboard back.
 */
#include "engine/core/virtual_device.hpp"
#include "frame/core/settings.hpp"
#include "frame/ui/keypad.hpp"
#include "frame/ui/rating_prompt.hpp"
#include "frame/ui/text_entry.hpp"
#include "support/headed_kit.hpp"

#include <gmock/gmock.h>

namespace plotmere::ui {
namespace {

using testing::ElementsAre;

struct DialogsTest : testing::Test, support::HeadedKit {
    void choose(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            // Gives the box time to open, or the previous one to make way, before its text is
            // looked for.
            scheduler.run(300ms);
            tapText(text);
        }
        scheduler.run(300ms);
    }
};

TEST_F(DialogsTest, AQuestionIsAnsweredOnceAndClosingItMeansNo) {
    std::vector<Answer> answers;
    const auto ask = [&] {
        yesNoBox(kit, owner, "title", "message", [&](Answer answer) { answers.push_back(answer); });
        scheduler.run(200ms);
    };
    ask();
    input.sendKey({engine::Key::back, true});
    input.sendKey({engine::Key::back, false});
    scheduler.run(300ms);
    EXPECT_TRUE(answers.empty()) << "the back key is not an answer";
    tapText("YES");
    // The box is already closing after YES, so this tap must not add a second answer.
    tapText("NO");
    scheduler.run(300ms);
    ask();
    // This spot closes the box without choosing a button, which is reported as no.
    tap(screen.centre() + Point{270, -100});
    scheduler.run(300ms);
    EXPECT_THAT(answers, ElementsAre(Answer::yes, Answer::no));
}

TEST(TextEntry, CleansWhatWasTyped) {
    // The ampersand goes but the blanks on both sides of it stay, hence two in the middle.
    // Accented capitals are lowered too.
    EXPECT_EQ(cleanEnteredText("  Salt & ÉTÉ\n "), "salt  été");
    // The emoji is dropped before the text is cut to 30 characters, so it does not use up a place.
    EXPECT_EQ(cleanEnteredText("🏠" + std::string(40, 'x')), std::string(30, 'x'));
    // The ampersand still counts when the text is cut: 28 letters, a blank and "&" make 30. It is
    // dropped afterwards, and the blank left at the end is trimmed.
    EXPECT_EQ(cleanEnteredText(std::string(28, 'x') + " &yz"), std::string(28, 'x')) << "cut, then trimmed";
}

TEST_F(DialogsTest, ATextEntryIsCancelledByATouchOnlyIfItMayBeAndAlwaysByTheBackKey) {
    std::vector<std::optional<std::string>> results;
    const auto show = [&](bool notDismissable) {
        showTextEntry(kit, owner,
                      {"city name", "RENAME", "Old", [&](const auto& text) { results.push_back(text); },
                       notDismissable});
    };
    // The first entry is cancelled by the touch and lets go of the input; the second ignores it
    // and stays open for the back key below.
    for (const bool notDismissable : {false, true}) {
        show(notDismissable);
        tap({10, 10});
        EXPECT_EQ(vistrel.isUserInput, notDismissable);
    }
    input.sendKey({engine::Key::back, true});
    input.sendKey({engine::Key::back, false});
    EXPECT_FALSE(vistrel.isUserInput);
    show(true);
    // The text replaces "Old" instead of being added to it, and is handed over in lower case.
    input.sendText("New Town");
    tapText("RENAME");
    EXPECT_THAT(results, ElementsAre(std::nullopt, std::nullopt, "new town"));
    EXPECT_FALSE(vistrel.isUserInput);
}

TEST_F(DialogsTest, TheKeypadCapsItsAmountAndGivesUpTheKeyboardWithItsOwner) {
    double amount = -1;
    // Amounts are in millions, so the limit of 25,000 is shown as $25b.
    showKeypad(kit, owner, 25'000, "$", [&](double typed) { amount = typed; });
    choose({"3", "0", "0", "0"});
    EXPECT_TRUE(find("$3,000m"));
    // The release of the key types the digit. It would make 30,000, which is brought down to the
    // limit.
    input.sendKey({engine::keyOf('0'), false});
    EXPECT_TRUE(find("$25b"));
    tap(screen.centre() + Point{80, 180});
    EXPECT_EQ(amount, 25'000);

    showKeypad(kit, owner, 1, "", {});
    owner.cancelAll();
    EXPECT_FALSE(vistrel.isUserInput);
}

TEST_F(DialogsTest, OnlyFiveStarsLeadToTheStore) {
    // Writes each call as a character, the number of stars, "f" or ".", so that one string shows
    // both the calls and their order.
    struct : RatingListener {
        void starsChosen(int stars) override { told += std::to_string(stars); }
        void feedbackWanted() override { told += "f"; }
        void promptClosed() override { told += "."; }
        std::string told;
    } listener;
    engine::VirtualDevice device;
    const Settings settings;
    for (const auto& choices :
         {std::initializer_list<const char*>{"YES", "3", "YES"}, {"5", "YES"}, {"NO", "YES"}, {"NO", "NO"}}) {
        rateAppBox(kit, device, settings, listener);
        choose(choices);
    }
    // The four rounds give "3.", "5.", "f." and ".": each ends with one closing, and a wish for
    // feedback is told only in the third.
    EXPECT_EQ(listener.told, "3.5.f..");
    EXPECT_EQ(device.ratingPopups, 1);
}

} // namespace
} // namespace plotmere::ui
