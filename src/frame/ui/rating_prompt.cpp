/*
 * Asks for a rating in a dialog and, if the player declines, asks whether they want to give
 * feedback instead. `RatingPrompt` is attached to the box and keeps the state of the talk:
 * `rating` holds the stars chosen, and `asksForFeedback` says which of the two questions is up.
 * The same two buttons serve both questions, so `accept` and `decline` look at that flag. Every
 * way out goes through `close`, which tells the listener.
 */
#include "frame/ui/rating_prompt.hpp"

#include "frame/core/settings.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere::ui {
namespace {

constexpr int starCount = 5;

// `box.close` is true only once, so the listener hears of the closing once, however many buttons
// are tapped during the fade.
void close(const DialogBox& box, RatingListener& listener) {
    if (box.close())
        listener.promptClosed();
}

class RatingPrompt {
public:
    RatingPrompt(const Kit& kit, const DialogBox& box, engine::Device& device, const Settings& settings,
                 RatingListener& listener)
        : kit(kit),
          box(box),
          device(device),
          settings(settings),
          listener(listener),
          question(box.asGroup().addGroup()) {
        addText(kit, question, {0, -45}, kit.translate("how would you rate the game?"),
                {.size = 16, .colour = theme::UIColour5});
        for (int star = 1; star <= starCount; ++star)
            addChoice(star);
        // Added after the grey stars, so that the lit ones cover them and can be cleared on their
        // own.
        litStars = question.addGroup();
        // Disabled until a star is chosen or the second question appears, so `accept` cannot run
        // on the first question without a rating.
        yes = newButton(kit, {.group = box.asGroup(),
                              .position = {120, 125},
                              .text = kit.translate("YES"),
                              .font = kit.textFont(),
                              .size = 14,
                              .textColor = theme::UIColour1,
                              .disabled = true,
                              .onRelease = [this] { accept(); }});
        addButton(kit, box.asGroup(), {-120, 125}, "NO", [this] { decline(); });
    }

private:
    // Stars grow and spread out to the right: star 1 stands at -300 + 92 = -208 with scale 0.6,
    // star 5 at -300 + 500 = 200 with scale 1. Grey and lit stars share this, so they coincide.
    Image addStar(const Group& group, int star) const {
        return kit.getImage(group, "blackstar", {-300.0 + star * (90 + 2 * star), 15}, Size{80, 80})
            .setScale(1 - (starCount - star) / 10.0);
    }

    void addChoice(int star) {
        const Image image = addStar(question, star).setFill(Colour::grey(0.5));
        addText(kit, question, image.position() + Point{0, 5}, std::to_string(star),
                {.size = 20 * image.xScale(), .width = 20})
            .setAlpha(0.5 + star / 5.0);
        image.onTouch([this, image, star](const TouchEvent& event) {
            // The touch must have begun on this star; where it ends is not checked.
            if (event.phase == TouchPhase::ended && image.contentBounds().contains(event.start))
                choose(star);
            return true;
        });
    }

    void choose(int stars) {
        // The stars are still there while the question fades out, and must not change the rating
        // then.
        if (asksForFeedback || box.isClosing())
            return;
        // All lit stars are drawn anew, so a lower choice after a higher one also works. They
        // light up in turn, the fifth after 165 ms.
        litStars.clear();
        for (int star = 1; star <= stars; ++star)
            addStar(litStars, star)
                .setFill(theme::UIColour5)
                .setAlpha(0)
                .to(150ms)
                .alpha(1)
                .delay(33ms * star);
        rating = stars;
        listener.starsChosen(stars);
        yes.setActive();
    }

    // The first NO swaps the rating question for the one about feedback; the second closes the
    // box. YES is made active here because the player may not have chosen a star.
    void decline() {
        if (std::exchange(asksForFeedback, true))
            return close(box, listener);
        yes.setActive();
        question.to(200ms).alpha(0).removeAtEnd();
        addText(kit, box.asGroup(), {},
                kit.translate(
                    "your opinion is important to us.\n\nwould you like to tell us what could be improved?"),
                {.size = 16, .colour = theme::UIColour4})
            .setAlpha(0)
            .to(200ms)
            .alpha(1);
    }

    void accept() {
        if (box.isClosing())
            return;
        const engine::DeviceInfo& info = device.info();
        // Feedback is tested first, so five stars followed by NO and YES leads to feedback and not
        // to a review. A rating below five, without feedback, just closes the box.
        if (asksForFeedback)
            listener.feedbackWanted();
        else if (rating == starCount &&
                 (info.platform == engine::Platform::ios || info.store == engine::Store::google))
            device.requestReview();
        else if (rating == starCount)
            device.showRatingPopup(settings.appStoreId);
        close(box, listener);
    }

    Kit kit;
    DialogBox box;
    engine::Device& device;
    const Settings& settings;
    RatingListener& listener;
    Group question;
    Group litStars;
    Button yes;
    int rating = 0;
    bool asksForFeedback = false;
};

} // namespace

// The prompt lives as long as the box and holds `device`, `settings` and `listener` by reference,
// so these must outlast it.
DialogBox rateAppBox(const Kit& kit, engine::Device& device, const Settings& settings,
                     RatingListener& listener) {
    const DialogBox box(kit, "do you enjoy playing Plotmere?", Colour::grey(0.3),
                        [&listener](const DialogBox& dismissed) { close(dismissed, listener); });
    box.attach<RatingPrompt>(kit, box, device, settings, listener);
    return box;
}

} // namespace plotmere::ui
