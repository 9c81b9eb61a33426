#pragma once

#include "app/foundation.hpp"
#include "city/grid/city.hpp"
#include "city/simulation/simulation.hpp"
#include "city/storage/account_link.hpp"
#include "city/storage/city_loader.hpp"
#include "city/storage/city_reset.hpp"
#include "city/storage/map_saver.hpp"
#include "render/world_rendering.hpp"
#include "scene/camera/camera.hpp"
#include "scene/camera/scene_input.hpp"
#include "scene/city_scene.hpp"
#include "scene/editing/editing.hpp"
#include "scene/events/app_rating.hpp"
#include "scene/events/mini_games.hpp"
#include "scene/events/rewarded_adverts.hpp"
#include "scene/events/timed_events.hpp"
#include "scene/events/tutorial.hpp"
#include "scene/hud/hud.hpp"
#include "scene/hud/hud_commands.hpp"
#include "scene/hud/hud_readouts.hpp"
#include "scene/hud/message_bar.hpp"
#include "scene/hud/unsaved_mark.hpp"
#include "scene/overlay/overlay_outcomes.hpp"
#include "scene/overlay/overlays.hpp"
#include "scene/play/city_displays.hpp"
#include "scene/play/city_play.hpp"
#include "scene/play/lifecycle.hpp"
#include "scene/play/save_announcements.hpp"
#include "scene/play/screen_capture.hpp"
#include "scene/play/tool_host.hpp"
#include "scene/play/unopened_pages.hpp"
#include "scene/popups/bonus_carousel.hpp"
#include "scene/popups/daily_bonus_wheel.hpp"
#include "scene/popups/level_up_reward.hpp"
#include "scene/popups/notices.hpp"
#include "scene/popups/reward_popups.hpp"
#include "scene/visit/visits.hpp"
#include "state/visit_poll.hpp"
#include "vehicles/traffic.hpp"

namespace plotmere {

/// The city, all that shows it and all that acts on it. Each object is handed only ones above it, so that
/// nothing here depends on anything else in a circle.
struct CityGame {
    explicit CityGame(Foundation& base);

    // The city and its picture.
    City city;
    WorldRendering world;
    Traffic traffic;
    Hud hud;
    MapNotices mapNotices;
    MapSaver mapSaver;
    OwnMapLink mapLink;
    Simulation simulation;
    VisitPoll visitPoll;

    // What tools and screens call.
    Overlays overlays;
    Attachment<AdService> adManager;
    Camera camera;
    ScreenCapture capture;
    MessageBar messages;
    UnsavedMark unsavedMark;
    HudReadouts readouts;
    Notices notices;
    Tutorial tutorial;
    MiniGames miniGames;
    ToolHost toolHost;
    Editing editing;

    // Starting play, and putting one city in another's place.
    TimedEvents events;
    CityPlay play;
    SaveAnnouncements saveAnnouncements;
    UnopenedPages unopenedPages;
    const CityServices services;
    CityLoader loader;
    AccountLink accountLink;
    CityReset cityReset;
    Visits visits;
    Lifecycle lifecycle;

    // Rewards.
    RewardedAdverts adverts;
    RewardPopups popups;
    LevelUpReward levelUp;
    DailyBonusWheel wheel;
    BonusCarousel carousel;
    AppRating appRating;

    // What drives all of the above.
    CityDisplays displays;
    HudCommands commands;
    OverlayOutcomes outcomes;
    SceneInput input;
    CityScene scene;
};

} // namespace plotmere
