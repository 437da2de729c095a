#pragma once

#include "meta/home/AfterGameRequest.h"

namespace hf {

class Text;

// Promotes the game that the remote configuration names.
class FormPushGame : public AfterGameRequest {
public:
    Ref<Text> push_name;
    Ref<Image> push_avt;

    // Opens it, if a game is being promoted.
    void EnablePush();
    void click_download_push();
};

}  // namespace hf
