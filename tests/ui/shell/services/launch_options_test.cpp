#include "ui/shell/services/launch_options.h"

#include "engine/platform/device.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

TEST(LaunchOptions, AValueIsWhateverFollowsTheFirstMention) {
    Device::Identify(
        {.Arguments = {"-startScreen", "-offline", "-tier", " +3 ", "-tier", "4", "-raid", "2x", "-last"}});
    EXPECT_EQ(LaunchOptions::Value("startScreen"), "-offline");
    EXPECT_TRUE(LaunchOptions::Has("offline"));
    EXPECT_FALSE(LaunchOptions::Has("Offline"));
    EXPECT_EQ(LaunchOptions::Int("tier"), 3);
    EXPECT_EQ(LaunchOptions::Int("raid"), std::nullopt);
    EXPECT_EQ(LaunchOptions::Value("last", "fallback"), "fallback");
}

TEST(LaunchOptions, OnlyALocalPageMayPassThemInItsQuery) {
    for (const char* host : {"localhost:8000", "127.8.0.1", "[::1]:80", "10.1.2.3", "192.168.1.20"}) {
        Device::Identify({.PageAddress = std::string("http://") + host + "/?a=b=c&=x&phone&e=%20#f=g"});
        EXPECT_THAT(LaunchOptions::Options(), testing::ElementsAre("-a", "b", "-phone", "-e", "%20")) << host;
    }
    Device::Identify({.PageAddress = "http://localhost/#/play?startScreen=roster#top"});
    EXPECT_THAT(LaunchOptions::Options(), testing::ElementsAre("-startScreen", "roster"));
    for (const char* host : {"example.com", "localhost.example.com", "10.example.com", "172.16.0.1", "192.169.0.1",
                             "[fe80::1]", "localhost@example.com"}) {
        Device::Identify({.PageAddress = std::string("http://") + host + "/?phone"});
        EXPECT_FALSE(LaunchOptions::Has("phone")) << host;
    }
}

} // namespace
} // namespace Quenvarrith
