#pragma once

#include <string>
#include <string_view>

/// The analytics provider: it appends event names to `analytics.log` in the data folder. Nothing leaves the machine.
class Analytics {
public:
    void Send(std::string_view name);
    /// Writes what is pending. What can't be written waits for the next time.
    void Flush();

private:
    std::string m_pending;
};
