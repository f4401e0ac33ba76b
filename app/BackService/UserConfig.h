#pragma once
// The signed-in user, made known to the rest of the program: it follows the account worker's
// sign-in signal, keeps the process-wide user record, hands the user's token and id to the
// transcription, device, user and app web APIs (never to the firmware API), keeps the user's
// transcription states in "Users/<folder>/AsrTranscribeInfoConfig.json" under the configuration
// folder, and publishes EventModels::LoginEvent after every sign-in and sign-out.
//
// The per-user folder is the lower-case hexadecimal MD5 of the user's e-mail (Latin-1), or of the
// user id for a user without an e-mail (a phone sign-in). The user record and the per-user file
// may be used from any thread: the record is read and written under a lock, and every list
// operation and every switch to another user holds the per-user file's lock, so an update lands
// whole in one user's file.

#include "BackService/AsrBackService/AsrTranscribeInfo.h"
#include "ConfigManager/LoginUserInfo.h"

#include <QObject>
#include <QString>

#include <vector>

class UserConfig : public QObject {
    Q_OBJECT
public:
    // Called once at start-up on the GUI thread: makes the object (replacing an earlier one) and
    // follows the signal s_loginSuc(bool) of the account worker of the core's links; without a
    // worker nothing is followed. The signed-in record comes from the links' signedInUser.
    static void Init();

    // Makes the record the current user and loads that user's transcription states; a record
    // without e-mail and user id leaves no per-user file.
    static void SetCurrentUser(const LoginUserInfo& user);
    // True while a user is signed in (the record holds an e-mail or a user id).
    static bool IsLoggedIn();
    static LoginUserInfo GetUserInfo();

    // The signed-in user's transcription states in stored order; empty while nobody is signed in.
    static std::vector<AsrModels::AsrTranscribeInfo> GetAsrTranscribeInfos();
    // Replaces the first state with the same AsrAudioInfoId, or appends it, and saves the file.
    static void UpdateAsrTranscribeInfo(AsrModels::AsrTranscribeInfo info);
    // As UpdateAsrTranscribeInfo, but only while the signed-in user is owner (the same per-user
    // file); checked under that file's lock, so a sign-in switch never lets it land elsewhere.
    // False when nothing was written.
    static bool UpdateAsrTranscribeInfoOf(const LoginUserInfo& owner, AsrModels::AsrTranscribeInfo info);
    // Removes the first state with that AsrID and saves the file, also when none matched.
    static void RemoveAsrTranscribeInfo(const QString& asrId);
    // Removes every state of the recording (its AsrAudioInfoId) and saves the file; nothing for
    // an empty id.
    static void RemoveAsrTranscribeInfosOfRecording(const QString& recordingId);

    // True unless "SolutionNotiy" in user.ini holds the number 1.
    static bool NeedSolutionNotify();
    static void SetSolutionNotify();

    // The per-user folder's name and the file of the user's transcription states.
    static QString UserFolderName(const LoginUserInfo& user);
    static QString TranscribeInfoFilePath(const LoginUserInfo& user);

public slots:
    // Runs on the GUI thread (the object's thread) for every sign-in signal.
    void OnLoginStateChanged(bool signedIn);

private:
    UserConfig() = default;
};
