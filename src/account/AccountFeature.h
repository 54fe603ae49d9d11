#pragma once
// The account feature's entry point: the settings screen and its name, head-picture and
// gift-code screens (the player changes of the common service), the announcement board, the
// server's scrolling notices (their push on the common service and the common service's notice
// seams), the plain announcement box, the feedback board, the web-view screen (also the login
// flow's web pages) and the forum button's component type. Idempotent.
namespace Norvane {

class AccountFeature {
public:
    static void Install();
};

}  // namespace Norvane
