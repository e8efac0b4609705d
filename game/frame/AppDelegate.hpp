#pragma once

#include "engine/Application.hpp"

class AppDelegate : public engine::AppDelegate {
public:
    bool applicationStart() override;
    void enterBackground() override;
    void enterForeground() override;
};
