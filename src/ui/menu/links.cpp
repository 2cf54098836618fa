/*
 * Looks up a link by its setting name and hands it to the device to open.
 */
#include "ui/menu/links.h"

#include "platform/resources/config.h"
#include "platform/services/device.h"

void OpenConfiguredLink(std::string_view setting) {
    std::string link;
    ReadConfig(setting, link);
    Device::OpenLink(link);
}
