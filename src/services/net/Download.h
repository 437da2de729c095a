#pragma once

#include <string>

#include "engine/draw/Picture.h"
#include "engine/scene/Routine.h"
#include "platform/Http.h"

namespace hf {

// A request that carries a JSON record.
HttpRequest JsonUpload(std::string method, std::string url, std::string json);

// Sends the request and waits for its end. Stopping the routine cancels it.
Routine Download(HttpRequest request, HttpResponse& response);

// Fetches a picture from a web address. `picture` stays as it is if that fails.
Routine DownloadPicture(std::string url, Picture& picture);

}  // namespace hf
