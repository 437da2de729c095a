#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "session/backgrounds/EachBackGroundInGame.h"

namespace hf {

// Which set scrolls: the menu's, the chosen one of play, or none.
enum class TypeMoveBackGround { Width, Height, NoBackGround };

// A set of layers under one root. A set without a root is skipped.
struct ListGroupBgrInGame {
    Ref<Object> parrent;
    std::vector<EachBackGroundInGame> typeGroup;
};

// Shows and scrolls the backgrounds: one of several sets in play, and one behind the menus.
class FormAllBackGound : public Component {
public:
    static constexpr int kNoSet = -100;

    // The walls that one mini-boss switches on for its bouncing parts.
    Ref<Object> Physical_interaction_miniBoss_3;
    // For trying a set out: play always shows set `NoBgrTest`.
    bool isTestBgr = false;
    int NoBgrTest = 0;
    // The index of the menu's set, which follows those of play.
    int NoBgrMenu = 3;
    std::vector<ListGroupBgrInGame> listBackGroundInGame;
    TypeMoveBackGround typeMove = TypeMoveBackGround::Width;
    // The set that is shown.
    int indexListBgrInGame = kNoSet;

    void OnCreate() override;
    void OnUpdate() override;

    void EnableBgrMenu();
    void DisableBgrMenu();
    // Picks one of the sets of play and fades it in, unless a set is shown already.
    void EnableBgrInGame();
    void DisabeAllBackGroundInGame();
    void DisableAll();

private:
    void MoveBackGroundInGame(int index);
    void Show(int index, TypeMoveBackGround move);
    void Hide(int index);
};

}  // namespace hf
