#pragma once

#include "engine/Application.hpp"

class AppDelegate : public engine::AppDelegate {
public:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool applicationStart() override;
    void enterBackground() override;
    void enterForeground() override;
    engine::MonkeyRules monkeyRules() const override;

    // The resource folders, in the order names are looked up.
    static void addSearchPaths();
};
