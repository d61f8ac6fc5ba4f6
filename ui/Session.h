#pragma once

namespace zuppix::ui {

// What the main window and the File Handler share while the program runs,
// under the names the game gives these flags.
struct Session {
    bool LoadMode = false;    // the File Handler loads (or deletes) instead of saving
    bool FileDone = false;    // the File Handler completed a save or a load
    bool QuietSelect = false; // a load is turning the saved difficulty on: no clip
};

} // namespace zuppix::ui
