#pragma once
// Where the message store and its cached pictures lie: the folder "UserMessage" of the
// configuration folder, with "Images/" and "Thumbnail/" beside the store file.

#include <QString>

// <Configs>/UserMessage/UserMessageConfig.json
QString UserMessageConfigPath();
// <Configs>/UserMessage/Images/ (with the trailing slash)
QString UserMessageImagesPath();
// <Configs>/UserMessage/Thumbnail/ (with the trailing slash)
QString UserMessageThumbnailPath();
