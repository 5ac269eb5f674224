#include "capture/addable_candidates.h"

#include <set>
#include <string>

#include "base/ascii_case.h"

namespace wrenfold {
namespace {

struct SiblingApp {
  const char* title;
  const char* subtitle;
  const char* path;
  const char* bundleId;
  const char* symbol;
};

constexpr SiblingApp kSiblingApps[] = {
    {"Kempt", "Smart RAM cleaner, app force-quitter & Drover hibernator", "/Applications/Kempt.app",
     "com.emberline.kempt", "wrench.and.screwdriver.fill"},
    {"Vistrel (Displays)", "Multi-monitor room & preset switcher [CV]", "/Applications/Vistrel.app",
     "com.ilsen.displays", "display.2"},
    {"Murmur", "Always-on audio recorder & searchable transcripts",
     "/Users/ivarrow/Applications/Murmur.app", "com.ilsen.murmur", "waveform.circle.fill"},
    {"Hushmark", "Real-time room compressor & SPL sign", "/Users/ivarrow/Applications/Hushmark.app",
     "com.quillfen.hushmark", "ear"},
    {"Ledgerline", "Multi-channel studio audio recorder",
     "/Users/ivarrow/Applications/Ledgerline.app", "com.ilsen.ledgerline", "recordingtape"},
    {"Cyclet", "Agentic cyclet & background job status", "/Users/ivarrow/Applications/Cyclet.app",
     "com.ilsen.cyclet", "repeat.circle.fill"},
    {"DO Vuzizi", "Menu bar AI writing assistant", "/Applications/DO Vuzizi.app",
     "com.ostrin.ai.writer", "pencil.and.outline"},
};

struct AddableModule {
  const char* key;
  const char* title;
  const char* subtitle;
  const char* symbol;
};

constexpr AddableModule kAddableModules[] = {
    {"UserSwitcher", "Fast User Switching (Ilsen Varrow)",
     "135pt full-name switcher (Turn OFF to reclaim huge menu bar space!)", "person.crop.circle"},
    {"MusicRecognition", "Shazam (Recognize Music)", "1-click song identification in the menu bar",
     "shazam.logo.fill"},
    {"NowPlaying", "Now Playing", "Media playback controls in the menu bar", "play.circle"},
    {"FocusModes", "Focus / Do Not Disturb", "Quick Focus mode toggle in the menu bar",
     "moon.fill"},
    {"Bluetooth", "Bluetooth Status", "Bluetooth device quick-connect icon",
     "dot.radiowaves.right"},
    {"Sound", "Sound / Output Volume", "Audio output volume & device selector",
     "speaker.wave.2.fill"},
    {"AirDrop", "AirDrop", "Quick AirDrop visibility toggle", "dot.radiowaves.left.and.right"},
    {"ScreenMirroring", "Screen Mirroring", "AirPlay & sidecar display mirroring",
     "rectangle.on.rectangle"},
    {"StageManager", "Stage Manager", "Quick Stage Manager window organizer icon",
     "squares.leading.rectangle"},
    {"TimeMachine", "Time Machine Backup", "Backup status & manual backup trigger",
     "clock.arrow.circlepath"},
};

}  // namespace

std::vector<AddableMenuBarCandidate> buildAddableCandidates(
    const std::vector<MenuBarItemRecord>& items, FileSystem& files) {
  std::set<std::string> presentBundleIds;
  std::set<std::string> presentModuleKeys;
  for (const MenuBarItemRecord& item : items) {
    presentBundleIds.insert(asciiLowercased(item->bundleId));
    if (item->controlCenterDefaultsKey) presentModuleKeys.insert(*item->controlCenterDefaultsKey);
  }

  std::vector<AddableMenuBarCandidate> candidates;
  for (const SiblingApp& app : kSiblingApps) {
    if (!files.fileExists(app.path)) continue;
    candidates.push_back({std::string("app-") + app.bundleId, app.title, app.subtitle, "My App",
                          app.symbol, std::string(app.path), std::nullopt,
                          presentBundleIds.contains(asciiLowercased(app.bundleId))});
  }
  for (const AddableModule& module : kAddableModules) {
    candidates.push_back({std::string("cc-") + module.key, module.title, module.subtitle,
                          "macOS Module", module.symbol, std::nullopt, std::string(module.key),
                          presentModuleKeys.contains(module.key)});
  }
  return candidates;
}

}  // namespace wrenfold
