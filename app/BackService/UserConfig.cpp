/*
 * Holds the signed-in user and that user's transcription states for the whole process. A login
 * change arrives as a slot call, replaces the user, loads or withdraws the states, hands the token
 * and id to the web APIs and only then publishes the login event. The static accessors work on the
 * same shared state from whichever thread calls them, each taking a copy of the manager pointer
 * first. Locks nest in one direction only: the manager's own mutex may be held while the user lock
 * is taken, not the reverse.
 */
#include "BackService/UserConfig.h"

#include "BackService/AsrBackService/AsrTranscribeInfoConfig.h"
#include "BackService/AsrBackService/RecordingFiles.h"
#include "Common/CUtility.h"
#include "Common/CoreLinks.h"
#include "ConfigManager/ConfigManager.h"
#include "ConfigManager/DataPath.h"
#include "ConfigManager/EventModels.h"
#include "WebApi/AppWebApi.h"
#include "WebApi/AsrWebApi.h"
#include "WebApi/DeviceWebApi.h"
#include "WebApi/UserWebApi.h"

#include <HXEventBus/EventBus.h>

#include <QCryptographicHash>
#include <QFileInfo>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

using TranscribeInfoManager = ConfigManager<AsrTranscribeInfoConfig>;

const char* const kUserFile = "user.ini";
// Reading and writing share this spelling; changing it would orphan the flag already stored and
// bring the notice back.
const char* const kSolutionNotifyKey = "SolutionNotiy";

struct State {
    std::mutex userLock;
    LoginUserInfo user;
    std::mutex managerLock; // guards the pointer only; the manager's own lock guards its file
    std::shared_ptr<TranscribeInfoManager> manager;
    std::mutex instanceLock;
    std::shared_ptr<UserConfig> instance;
};

// Built at first use, which C++ makes thread-safe for a local static, so no caller depends on the
// initialisation order of globals.
State& Current()
{
    static State state;
    return state;
}

// The returned copy keeps the manager alive after the lock is released, even if a sign-out
// withdraws it meanwhile. Null while no user is signed in.
std::shared_ptr<TranscribeInfoManager> Manager()
{
    std::lock_guard<std::mutex> lock(Current().managerLock);
    return Current().manager;
}

// A states file that exists but cannot be read is kept aside: the next save would replace the
// user's resumable transcriptions with one.
void LoadTranscribeInfos(TranscribeInfoManager& manager)
{
    // A missing file is the normal case of a user without saved states and is not reported;
    // existence is therefore tested before loading.
    if (QFileInfo::exists(manager.FilePath()) && !manager.LoadConfig()) {
        const QString aside = KeepUnreadableFile(manager.FilePath());
        if (auto logger = spdlog::default_logger())
            logger->error("UserConfig: the transcription states {} cannot be read; kept as {}",
                          manager.FilePath().toStdString(), aside.toStdString());
    }
}

void Publish(std::shared_ptr<TranscribeInfoManager> manager)
{
    std::lock_guard<std::mutex> lock(Current().managerLock);
    Current().manager = std::move(manager);
}

} // namespace

void UserConfig::Init()
{
    QObject* worker = nullptr;
    if (const auto& link = CoreLinks::Get().accountWorker)
        worker = link();
    // Created and installed even without a worker; login changes then have to reach the handler in
    // another way.
    std::shared_ptr<UserConfig> config(new UserConfig);
    // The object is the receiver: the signal of the worker's thread runs the handler here.
    if (worker && !connect(worker, SIGNAL(s_loginSuc(bool)), config.get(), SLOT(OnLoginStateChanged(bool)))) {
        if (auto logger = spdlog::default_logger())
            logger->error("UserConfig::Init: the account worker has no signal s_loginSuc(bool)");
    }
    std::lock_guard<std::mutex> lock(Current().instanceLock);
    // Replaces the object of an earlier Init. Once nobody else holds that one it is destroyed, and
    // Qt drops its connection with it, so a login is not handled twice.
    Current().instance = std::move(config);
}

void UserConfig::OnLoginStateChanged(bool signedIn)
{
    // Stays empty on sign-out and takes the same path below, which clears the token and the user
    // id in the web APIs.
    LoginUserInfo user;
    EventModels::LoginEvent event;
    if (signedIn) {
        event.IsLogout = 0;
        if (const auto& link = CoreLinks::Get().signedInUser) {
            const LoginUserInfo signedInUser = link();
            // Only these four fields are taken over; the others keep their defaults, here and in
            // the event.
            user.UserId = signedInUser.UserId;
            user.Email = signedInUser.Email;
            user.NickName = signedInUser.NickName;
            user.Token = signedInUser.Token;
        }
    } else {
        event.IsLogout = 1;
    }
    if (auto logger = spdlog::default_logger())
        logger->info("UserConfig::OnLoginStateChanged signed in: {}", signedIn);
    SetCurrentUser(user);

    WebBase* const apis[] = {AsrWebApi::GetInstance(), DeviceWebApi::GetInstance(),
                             UserWebApi::GetInstance(), AppWebApi::GetInstance()};
    for (WebBase* api : apis) {
        api->SetUserToken(user.Token);
        api->SetUserId(user.UserId);
    }
    event.UserInfo = user;
    // Comes last, so that a subscriber asking for the user or the states, or sending a request,
    // already meets the new login.
    EventBus::Global().Publish(event);
}

void UserConfig::SetCurrentUser(const LoginUserInfo& user)
{
    {
        // The block releases the user lock before the manager's mutex is taken below.
        // UpdateAsrTranscribeInfoOf takes them in the order manager, then user; holding both here
        // the other way round could deadlock.
        std::lock_guard<std::mutex> lock(Current().userLock);
        Current().user = user;
    }
    // Without an email and an id there is no folder to name, so the manager is withdrawn and the
    // accessors see no states. Code that fetched the pointer earlier can still use the old
    // manager.
    if (user.Email.isEmpty() && user.UserId.isEmpty()) {
        Publish(nullptr);
        return;
    }
    const QString path = TranscribeInfoFilePath(user);
    const std::shared_ptr<TranscribeInfoManager> published = Manager();
    if (!published) {
        auto manager = std::make_shared<TranscribeInfoManager>(path);
        LoadTranscribeInfos(*manager);
        Publish(std::move(manager));
        return;
    }
    // Holders of the published manager keep it; it now holds the new user's states and file.
    // Loading under its lock keeps an update of this moment from being lost or misplaced.
    std::lock_guard<std::mutex> lock(published->Mutex());
    // Loaded into a separate manager, so that the previous user's entries cannot mix with the new
    // ones. States and path are then exchanged under the same lock; a save between the two would
    // write one user's states into the other's file.
    TranscribeInfoManager loaded(path);
    LoadTranscribeInfos(loaded);
    published->SetConfig(loaded.GetConfig());
    published->SetFilePath(path);
}

bool UserConfig::IsLoggedIn()
{
    std::lock_guard<std::mutex> lock(Current().userLock);
    return !Current().user.Email.isEmpty() || !Current().user.UserId.isEmpty();
}

LoginUserInfo UserConfig::GetUserInfo()
{
    std::lock_guard<std::mutex> lock(Current().userLock);
    return Current().user;
}

std::vector<AsrModels::AsrTranscribeInfo> UserConfig::GetAsrTranscribeInfos()
{
    const auto manager = Manager();
    if (!manager)
        return {};
    std::lock_guard<std::mutex> lock(manager->Mutex());
    // The list is copied while the lock is held, so the caller may keep and change it freely.
    return manager->GetConfig()->AsrTranscribeInfos;
}

namespace {

// Keeps one entry per AsrAudioInfoId: with entries A and B, an update for A takes A's place and an
// update for C is appended. The passed info is moved from and must not be read afterwards.
void ReplaceOrAppend(AsrTranscribeInfoConfig& config, AsrModels::AsrTranscribeInfo& info)
{
    auto& infos = config.AsrTranscribeInfos;
    const auto found = std::find_if(infos.begin(), infos.end(), [&info](const auto& entry) {
        return entry.AsrAudioInfoId == info.AsrAudioInfoId;
    });
    if (found != infos.end())
        *found = std::move(info);
    else
        infos.push_back(std::move(info));
}

} // namespace

void UserConfig::UpdateAsrTranscribeInfo(AsrModels::AsrTranscribeInfo info)
{
    // With nobody signed in the update is dropped without notice.
    const auto manager = Manager();
    if (!manager)
        return;
    manager->UpdateConfig([&info](AsrTranscribeInfoConfig& config) { ReplaceOrAppend(config, info); });
}

bool UserConfig::UpdateAsrTranscribeInfoOf(const LoginUserInfo& owner, AsrModels::AsrTranscribeInfo info)
{
    // An owner without identity is refused first, since it would equal the empty user of a
    // signed-out state.
    if (owner.Email.isEmpty() && owner.UserId.isEmpty())
        return false;
    const auto manager = Manager();
    if (!manager)
        return false;
    // A user switch sets the user first and then moves the file under this lock.
    std::lock_guard<std::mutex> lock(manager->Mutex());
    // Both tests are needed in the middle of a switch from A to B, when the user is already B but
    // the file still A's: an update of A fails on the user, one of B on the path. Without the path
    // test, B's entry would land in A's file.
    const LoginUserInfo current = GetUserInfo();
    if (current.UserId != owner.UserId || current.Email != owner.Email ||
        manager->FilePath() != TranscribeInfoFilePath(owner))
        return false;
    // The edit is made on a copy that then replaces the config, so a config handed out earlier
    // does not change under its reader.
    auto next = std::make_shared<AsrTranscribeInfoConfig>(*manager->GetConfig());
    ReplaceOrAppend(*next, info);
    manager->SetConfig(std::move(next));
    // The entry is already in memory here; a false from the save means that only the file lacks
    // it.
    return manager->SaveConfig();
}

void UserConfig::RemoveAsrTranscribeInfo(const QString& asrId)
{
    const auto manager = Manager();
    if (!manager)
        return;
    manager->UpdateConfig([&asrId](AsrTranscribeInfoConfig& config) {
        auto& infos = config.AsrTranscribeInfos;
        // Removes the first entry with this AsrID only. The test against end() is required, as
        // erasing end() is undefined.
        const auto found = std::find_if(infos.begin(), infos.end(),
                                        [&asrId](const auto& entry) { return entry.AsrID == asrId; });
        if (found != infos.end())
            infos.erase(found);
    });
}

void UserConfig::RemoveAsrTranscribeInfosOfRecording(const QString& recordingId)
{
    const auto manager = Manager();
    // An empty id would match every entry that has no recording id, so it removes nothing.
    if (!manager || recordingId.isEmpty())
        return;
    manager->UpdateConfig([&recordingId](AsrTranscribeInfoConfig& config) {
        auto& infos = config.AsrTranscribeInfos;
        // remove_if moves the kept entries to the front and erase cuts off the rest: for recording
        // A, the list A, B, A becomes B.
        infos.erase(std::remove_if(infos.begin(), infos.end(),
                                   [&recordingId](const auto& entry) { return entry.AsrAudioInfoId == recordingId; }),
                    infos.end());
    });
}

bool UserConfig::NeedSolutionNotify()
{
    QString value;
    CUtility::readUserValue(QLatin1String(kUserFile), QLatin1String(kSolutionNotifyKey), value);
    bool isNumber = false;
    // Only a value that reads as the number 1 silences the notice; a missing value, "0" or "abc"
    // still asks for it.
    return !(value.toInt(&isNumber) == 1 && isNumber);
}

void UserConfig::SetSolutionNotify()
{
    CUtility::writeUserValue(QLatin1String(kUserFile), QLatin1String(kSolutionNotifyKey),
                             QStringLiteral("1"));
}

QString UserConfig::UserFolderName(const LoginUserInfo& user)
{
    // The email takes precedence, so a user known by id who later gains an email moves to another
    // folder. The hash gives 32 hex digits, which keeps characters such as "/" in a name out of
    // the path.
    const QString& name = user.Email.isEmpty() ? user.UserId : user.Email;
    return QString::fromLatin1(QCryptographicHash::hash(name.toLatin1(), QCryptographicHash::Md5).toHex());
}

QString UserConfig::TranscribeInfoFilePath(const LoginUserInfo& user)
{
    return DataPath::GetConfigsPath() + QStringLiteral("/Users/") + UserFolderName(user) +
           QStringLiteral("/AsrTranscribeInfoConfig.json");
}
