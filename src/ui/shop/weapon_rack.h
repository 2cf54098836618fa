#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/weapons/ammo_pools.h"
#include "core/weapons/stored_loadout.h"
#include "platform/scene/event.h"
#include "platform/scene/handle.h"
#include "ui/shop/shop_items.h"

class Button;
class Image;
class Object;
class Picture;
class Text;
class WeaponItem;

/// The weapon half of a loadout screen: the weapons on the list, the one in view, and one player's three slots and
/// cartridges. Levels and ownership belong to the weapons, and so to both players; slots and cartridges to the
/// player.
class WeaponRack {
public:
    /// The stat texts, from the top.
    enum class Stat { Damage, FireRate, Critical, Accuracy, ClipSize, PierceArmor, ReloadSpeed };
    static constexpr int kStatCount = 7;

    /// Where the widgets lie below the panel.
    struct Paths {
        std::string_view m_avatar;
        std::string_view m_name;
        std::string_view m_stats;
        std::string_view m_level;
    };

    /// Asks which slot a weapon goes into: what the slots show, and what choosing one does.
    using SlotQuestion = Event<const Picture*, const Picture*, const Picture*, Callback<int>>;
    /// Offers clips of cartridges: the weapon, its pool, and what buying one clip does.
    using AmmoOffer = Event<const WeaponItem&, const StatValue&, Callback<int>>;

    explicit WeaponRack(Constants::TypePlayer player) : m_loadout(player) {}

    void Bind(Object& panel, const Paths& paths);

    /// Takes the stored cartridges, and stores a first count where there is none.
    void LoadAmmo() { m_pools.Load(m_loadout.Prefix()); }
    void SaveAmmo(Constants::TypeWeapon type_weapon) const { m_pools.Save(m_loadout.Prefix(), type_weapon); }
    /// Null for a type without a pool.
    StatValue* GetStat(Constants::TypeWeapon type_weapon) { return m_pools.GetStat(type_weapon); }

    /// Lists the weapons with their stored levels, fills the slots and brings the weapon of the first into view.
    void LoadAllWeapons(Listing listing);

    /// Null when the list is empty.
    WeaponItem* Curr() const;
    void Step(int step);
    /// Brings the weapon of a slot into view. False for an empty slot.
    bool SelectSlot(int number);
    /// Puts the weapon in view into a slot, and stores that at once.
    void PutInSlot(int slot);
    std::array<const Picture*, Constants::MAX_WEAPONS> SlotSprites() const;
    /// For an owned weapon in view: the slot that is chosen receives it.
    void AskForSlot(const SlotQuestion& question);

    /// For a firearm in view. Each clip that is paid for is shown and saved, after `bought` has been told.
    void OfferAmmo(const AmmoOffer& offer, Callback<> bought);

    void UpdateAvatar() const;
    void UpdateTextkName() const;
    /// The cartridges of the weapon in view, and whether it takes any.
    void UpdateAmmo();
    /// The seven stats and the level.
    void UpdateTextPanel() const;

    Text& StatText(Stat stat) const { return *m_stat_texts[static_cast<int>(stat)]; }

private:
    /// Pays for a clip of the weapon in view and puts it in its pool. False when the wallet or the pool refuse.
    bool BuyClip();
    void ShowInSlot(int slot, const WeaponItem* weapon) const;

    StoredLoadout m_loadout;
    AmmoPools m_pools;
    std::vector<WeaponItem*> m_list_weapons;
    std::array<WeaponItem*, Constants::MAX_WEAPONS> m_weapon_slots{};
    int m_curr_index_weapon = 0;

    Handle<Image> m_image_avatar;
    Handle<Text> m_text_name;
    Handle<Text> m_text_ammo;
    Handle<Button> m_button_add_ammo;
    Handle<Text> m_text_level_weapon;
    std::array<Handle<Text>, kStatCount> m_stat_texts;
    std::array<Handle<Image>, Constants::MAX_WEAPONS> m_image_slots;
};
