#include "model/preset_catalog.h"

namespace wrenfold {
namespace {

std::vector<MenuBarPreset> makeBuiltInPresets() {
  return {
      {
          .id = "studio-my-apps",
          .name = "My Apps First (Studio Default)",
          .category = "Studio & Audio",
          .subtitle = "Pins Vistrel [CV], Hushmark, Kempt Quiver, MIDI Bridge, Murmur, and DO "
                      "Vuzizi to the #1 rightmost slots and compacts Fast User Switching.",
          .badge = "DEFAULT",
          .prioritizedKeys = {"com.ilsen.displays", "com.quillfen.hushmark",
                              "org.hammerspoon.Hammerspoon", "com.noteweir.midi-bridge",
                              "com.ameba.SwiftBar", "com.ostrin.ai.writer", "com.ilsen.ledgerline",
                              "com.ilsen.murmur", "io.tailscale.ipn.macsys"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "com.epson.EventManager"},
          .hideControlCenterModules = {"UserSwitcher"},
      },
      {
          .id = "daw-audio-tracking",
          .name = "DAW & Audio Tracking Mode",
          .category = "Studio & Audio",
          .subtitle = "Prioritizes Hushmark SPL Detector, Noteweir MIDI Bridge, Vistrel [CV], "
                      "Sound, Ledgerline, and UA Audio in the rightmost slots.",
          .badge = "AUDIO / DAW",
          .prioritizedKeys = {"com.quillfen.hushmark", "com.noteweir.midi-bridge",
                              "com.ilsen.displays", "Sound", "com.ilsen.ledgerline",
                              "com.uaudio.ua_mixer_engine", "com.uaudio.ua-connect"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition",
                             "com.epson.EventManager", "com.microsoft.Outlook"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition"},
      },
      {
          .id = "studio-mixing-clean",
          .name = "Mixing & Mastering (Zero Distractions)",
          .category = "Studio & Audio",
          .subtitle = "Keeps only Hushmark, Vistrel [CV], Sound, and UA Audio visible during "
                      "critical listening.",
          .badge = "MIXING",
          .prioritizedKeys = {"com.quillfen.hushmark", "com.ilsen.displays", "Sound",
                              "com.uaudio.ua_mixer_engine"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition", "NowPlaying",
                             "com.epson.EventManager", "com.microsoft.Outlook", "org.videolan.vlc"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition", "NowPlaying"},
      },
      {
          .id = "teaching-clean",
          .name = "Teaching & Screen-Share (Clean Bar)",
          .category = "Teaching & Classroom",
          .subtitle = "Hides personal name switcher, Shazam, Now Playing, Printer, VLC, Outlook, "
                      "and password managers for a clean classroom projector bar.",
          .badge = "CLASSROOM",
          .prioritizedKeys = {"com.ilsen.displays", "com.quillfen.hushmark", "Sound", "WiFi",
                              "Battery"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition", "Recognize Music",
                             "NowPlaying", "Now Playing", "com.epson.EventManager",
                             "org.videolan.vlc", "com.microsoft.Outlook", "com.1password.1password",
                             "com.bitwarden.desktop", "com.adobe.acc.AdobeCreativeCloud",
                             "com.sophos.endpoint.uiserver"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition", "NowPlaying"},
      },
      {
          .id = "classroom-84-lecture",
          .name = "84-101 / 84-102 Lecture & Demo Mode",
          .category = "Teaching & Classroom",
          .subtitle = "Pins Vistrel [101/102], Hushmark, MIDI Bridge, and Sound for live DAW "
                      "demonstrations.",
          .badge = "84-101/102",
          .prioritizedKeys = {"com.ilsen.displays", "com.quillfen.hushmark",
                              "com.noteweir.midi-bridge", "Sound", "ScreenMirroring"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition",
                             "com.epson.EventManager", "com.microsoft.Outlook",
                             "com.1password.1password"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition"},
      },
      {
          .id = "dev-agent-fleet",
          .name = "Dev & Agent Fleet Mode",
          .category = "Dev & AI Fleet",
          .subtitle = "Prioritizes Kempt (16! CPU/Mem Quiver), DO Vuzizi, SwiftBar/Murmur, "
                      "Tailscale, Raycast, Maccy, and Vistrel [CV].",
          .badge = "DEV / AI",
          .prioritizedKeys = {"org.hammerspoon.Hammerspoon", "com.ostrin.ai.writer",
                              "com.ameba.SwiftBar", "io.tailscale.ipn.macsys", "org.marlo.Maccy",
                              "com.raycast.macos", "com.ilsen.displays"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition", "NowPlaying",
                             "com.epson.EventManager", "org.videolan.vlc"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition", "NowPlaying"},
      },
      {
          .id = "dev-deep-focus",
          .name = "Deep Focus Terminal & Coding",
          .category = "Dev & AI Fleet",
          .subtitle = "Keeps Kempt Quiver, Vistrel [CV], Maccy, and Tailscale while hiding media "
                      "& notification distractions.",
          .badge = "FOCUS",
          .prioritizedKeys = {"org.hammerspoon.Hammerspoon", "com.ilsen.displays",
                              "org.marlo.Maccy", "io.tailscale.ipn.macsys"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition", "NowPlaying",
                             "com.epson.EventManager", "com.microsoft.Outlook"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition", "NowPlaying"},
      },
      {
          .id = "minimal-essentials",
          .name = "Minimal Essentials Only",
          .category = "Minimal & Travel",
          .subtitle = "Ultra-clean bar with only Vistrel [CV], Hushmark, Wi-Fi, Battery, Control "
                      "Center, and Clock.",
          .badge = "MINIMAL",
          .prioritizedKeys = {"com.ilsen.displays", "com.quillfen.hushmark", "WiFi", "Battery"},
          .hiddenMatchers = {"UserSwitcher", "Ilsen Varrow", "MusicRecognition", "Recognize Music",
                             "NowPlaying", "Now Playing", "FocusModes", "Focus", "ScreenMirroring",
                             "AirDrop", "Bluetooth", "com.epson.EventManager", "org.videolan.vlc",
                             "com.adobe.acc.AdobeCreativeCloud"},
          .hideControlCenterModules = {"UserSwitcher", "MusicRecognition", "NowPlaying",
                                       "FocusModes", "AirDrop", "Bluetooth"},
      },
  };
}

}  // namespace

const std::vector<MenuBarPreset>& builtInMenuBarPresets() {
  static const std::vector<MenuBarPreset> presets = makeBuiltInPresets();
  return presets;
}

const std::vector<std::string>& presetCategories() {
  static const std::vector<std::string> categories = {
      std::string(kAllCategories), "Studio & Audio",
      "Teaching & Classroom",      "Dev & AI Fleet",
      "Minimal & Travel",          std::string(kCustomCategory)};
  return categories;
}

}  // namespace wrenfold
