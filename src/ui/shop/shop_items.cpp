/*
 * Builds the sorted lists that the shops leaf through, and keeps in the settings what has been
 * found and bought. IsBuy means still for sale, so a stored 0 stands for owned.
 */
#include "ui/shop/shop_items.h"

#include "core/items/body_item.h"
#include "core/items/weapon_item.h"
#include "platform/resources/catalogue.h"
#include "platform/services/settings.h"

namespace {

constexpr char kHideKey[] = "hide";
constexpr char kIsBuyKey[] = "isbuy";

template <class T>
std::vector<T*> ListItems(std::string_view folder, Listing listing) {
    std::vector<T*> items;
    for (const std::string& name : Catalogue::List(folder, ".yaml")) {
        T* item = Catalogue::Find<T>(name);
        if (!item || !IsFound(*item)) continue;
        if (listing == Listing::Owned) {
            // Ownership has to be read before the test, which would otherwise drop bought items
            // too.
            LoadIsBuy(*item);
            if (item->IsBuy()) continue;
        }
        items.push_back(item);
    }
    // Items of equal cost keep the order in which the catalogue lists them.
    std::ranges::stable_sort(items, {}, &T::Cost);
    return items;
}

}  // namespace

// Without an entry the default of 1 keeps a hidden item hidden.
bool IsFound(const ItemType& item) { return !item.IsHide() || Settings::GetInt(item.Name() + kHideKey, 1) == 0; }

void LoadIsBuy(ItemType& item) {
    if (item.IsBuy()) item.SetIsBuy(Settings::GetInt(item.Name() + kIsBuyKey, 1) > 0);
}

void SaveBought(ItemType& item) {
    Settings::SetInt(item.Name() + kIsBuyKey, 0);
    item.SetIsBuy(false);
}

std::vector<BodyItem*> ListBodies(Listing listing) { return ListItems<BodyItem>(BodyItem::kFolder, listing); }

std::vector<WeaponItem*> ListWeapons(Listing listing) { return ListItems<WeaponItem>(WeaponItem::kFolder, listing); }

int Wrapped(int index, int step, int size) {
    if (size <= 0) return 0;
    // The remainder keeps the sum above -size, so one correction is enough: from 0 by -1 in a list
    // of 5 gives -1, then 4.
    const int moved = (index + step % size) % size;
    return moved < 0 ? moved + size : moved;
}
