#pragma once

#include <string>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/Component.h"

namespace hf {

class Image;
class Text;

// Marks a screen that wants the MRec, the medium-rectangle ad, while it is open.
class ObjectMrec : public Component {
public:
    float delayShowMrec = 0.f;

    void OnEnable() override;
    void OnDisable() override;
};

// Marks a screen that the MRec must not cover.
class ConfigStateMrec : public Component {
public:
    bool isOn_MrecWhen_Hide = false;
    bool isOff_MrecWhen_Show = false;

    void OnEnable() override;
    void OnDisable() override;
};

// A game that can be promoted in the MRec's place.
struct NewGameMrec {
    int id = 0;
    std::string nameGame;
    Picture iconGame;
    std::string urlGame;

    // Whether it has had its turn in this pass through the list. The mark is stored.
    bool IsShow() const;
    void SetIsShow(bool shown) const;
    // Opens its store page.
    void DownLoadNow() const;
};

// Knows the open screens that want the MRec.
class MrecManager : public Component {
public:
    static inline Ref<MrecManager> instance;

    std::vector<NewGameMrec> listNewGame;

    void OnCreate() override;

    void AddMrec(ObjectMrec& obj);
    void RemoveMrec(ObjectMrec& obj);
    bool CheckContaintsMrec(ObjectMrec& obj) const;
    int GetCountListMrec() const { return int(listObjectMrec.size()); }
    // Hides the MRec and forgets the screens, before a scene switch.
    void ClearObjectMrec();

    // Shows the next promoted game on the two widgets; nothing, if there is none.
    void InitMrec(Text& txtNameGame, Image& imgGame, ObjectMrec& objMrec);
    // Opens the store page of the game shown last.
    void DownLoadNow() const;

private:
    // Marks and returns the first game that has not had its turn; -1 for an empty list.
    int GetIdGameShow() const;

    std::vector<Ref<ObjectMrec>> listObjectMrec;
    NewGameMrec newGameShow;
};

}  // namespace hf
