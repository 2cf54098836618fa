#pragma once

#include <string>
#include <vector>

class BodyItem;
class ItemType;
class WeaponItem;

/// What the shops list of the characters or the weapons.
enum class Listing {
    /// Everything that has been found: the shops, which also sell.
    Found,
    /// Only what is owned as well: player two's loadout, which sells nothing.
    Owned,
};

/// Whether the shops may show the item: it is not kept hidden, or it has been found.
bool IsFound(const ItemType& item);
/// Takes the stored ownership of an item that its design puts up for sale.
void LoadIsBuy(ItemType& item);
/// Writes that the item is owned now.
void SaveBought(ItemType& item);

// The definitions that the listing shows, cheapest first.
std::vector<BodyItem*> ListBodies(Listing listing);
std::vector<WeaponItem*> ListWeapons(Listing listing);

/// Steps through a list of that size, round from either end.
int Wrapped(int index, int step, int size);
