/*
 * Collects the LevelPage children in order and links their events: previous and next bring in a
 * neighbouring page, a level choice goes out as a scene name, and hiding leads back. World numbers
 * are taken as counted from 1, while m_worlds counts from 0.
 */
#include "ui/menu/panel_select_level.h"

#include <fmt/core.h>

#include "platform/scene/object.h"
#include "ui/menu/panel_world.h"

void LevelChoice::ShowPanel() { ShowPage(0); }

void LevelChoice::HidePanel() {
    for (const Handle<LevelPage>& page : m_worlds) {
        if (page->Owner().IsSwitchedOn()) {
            page->HidePanel();
            OnClickBack.Raise();
            return;
        }
    }
}

void LevelChoice::PrevWorld(int curr_world) {
    // World 3 is index 2, so the page before it is index 1. World 1 has none, and the call does
    // nothing.
    if (curr_world > 1) ShowPage(static_cast<std::size_t>(curr_world) - 2);
}

void LevelChoice::NextWorld(int curr_world) {
    if (curr_world >= 0 && static_cast<std::size_t>(curr_world) < m_worlds.size()) {
        // The number doubles as the index of the next page: world 1 opens index 1. From the last
        // world the check above lets nothing happen.
        ShowPage(static_cast<std::size_t>(curr_world));
    }
}

void LevelChoice::ToMenu(int /*curr_world*/) { OnClickBack.Raise(); }

void LevelChoice::LoadLevel(std::string_view level) { OnLoadLevel.Raise(fmt::format("{}{}", m_scene_prefix, level)); }

void LevelChoice::OnCreate() {
    for (const auto& child : Owner().Children()) {
        if (LevelPage* page = child->Get<LevelPage>()) m_worlds.emplace_back(page);
    }
    for (const Handle<LevelPage>& page : m_worlds) {
        // Pages start switched off, because HidePanel finds the shown page by its switch.
        page->Owner().SetActive(false);
        WhileAlive(page->OnPrevWorld.Listen([this](int world) { PrevWorld(world); }));
        WhileAlive(page->OnNextworld.Listen([this](int world) { NextWorld(world); }));
        WhileAlive(page->OnHide.Listen([this](int world) { ToMenu(world); }));
        WhileAlive(page->OnLoadLevel.Listen([this](std::string_view level) { LoadLevel(level); }));
    }
}

void LevelChoice::ShowPage(std::size_t index) {
    if (index >= m_worlds.size()) return;
    m_worlds[index]->Owner().SetActive(true);
    m_worlds[index]->ShowPanel();
}
