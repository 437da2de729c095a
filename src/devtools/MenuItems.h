#pragma once

// Short cuts on the store, for use between runs. The playtest tool offers each as a command.
namespace hf::MenuItems {

// Deletes every stored key.
void NewMenuOption();
// Counts the tutorials of the endless and boss modes as done.
void CompleteTutorial();
// Makes the login calendar see a new day.
void HackOneDay();
// "The neighbours ask for quiet": mutes each volume that has never been set.
void HANG_XOM_TAT_NHAC_DE();

}  // namespace hf::MenuItems
