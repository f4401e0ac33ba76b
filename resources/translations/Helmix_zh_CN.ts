<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppGuideViews</name>
    <message>
        <source>View system notification messages to get first access to recommended content and special events.</source>
        <translation>查看系统通知消息，第一时间获取推荐内容和特别活动。</translation>
    </message>
    <message>
        <source>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</source>
        <translation>进入帮助模块，您可以查看产品常见问题、留言反馈或在线咨询客服。</translation>
    </message>
    <message>
        <source>Recommend the most suitable product mix for different work scenarios.</source>
        <translation>为不同的工作场景推荐最合适的产品组合。</translation>
    </message>
    <message>
        <source>Click here to view and switch between currently connected devices.</source>
        <translation>点击此处查看并切换当前已连接的设备。</translation>
    </message>
    <message>
        <source>Click here to view the firmware information and check if there is a new firmware version.</source>
        <translation>点击此处查看固件信息，并检查是否有新的固件版本。</translation>
    </message>
    <message>
        <source>Click here to switch between image, video, and audio settings.</source>
        <translation>点击此处在图像、视频和音频设置之间切换。</translation>
    </message>
    <message>
        <source>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</source>
        <translation>使用第三方会议或直播软件时，可将 Helmix App 窗口切换为迷你模式，快速调整设备设置。（此功能目前仅支持 Helmix V35）</translation>
    </message>
</context>
<context>
    <name>AppUpdate::NoticeDialog</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AppUpdate::OfferDialog</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 有新版本可用！</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to install it now?</source>
        <translation>%1 %2 现已推出，您当前的版本是 %3。是否立即安装？</translation>
    </message>
    <message>
        <source>Release notes:</source>
        <translation>更新说明：</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>安装更新</translation>
    </message>
    <message>
        <source>Read the release notes</source>
        <translation>查看更新说明</translation>
    </message>
    <message>
        <source>No release notes were provided.</source>
        <translation>没有提供更新说明。</translation>
    </message>
</context>
<context>
    <name>AppUpdate::ProgressDialog</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>Downloading %1 update...</source>
        <translation>正在下载 %1 更新…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Verifying the update...</source>
        <translation>正在验证更新…</translation>
    </message>
</context>
<context>
    <name>AppUpdate::UpdateSession</name>
    <message>
        <source>The update check is not set up. Please try again later.</source>
        <translation>更新检查尚未设置。请稍后重试。</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>获取更新信息时出错。请稍后重试。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>The update is not signed correctly and was not installed.</source>
        <translation>更新的签名不正确，未安装。</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Please try again later.</source>
        <translation>无法下载更新。请稍后重试。</translation>
    </message>
    <message>
        <source>The update was downloaded but no installer could open it.</source>
        <translation>更新已下载，但没有安装程序能打开它。</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>更新错误</translation>
    </message>
</context>
<context>
    <name>AreaSelectWidget</name>
    <message>
        <source>Please select the country where the device will be used</source>
        <translation>请选择设备使用的国家</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>AsrLicenseView</name>
    <message>
        <source>Usage Agreement</source>
        <translation>使用协议</translation>
    </message>
    <message>
        <source>I have read and understood the terms and want to use the recording function.</source>
        <translation>我已阅读并理解相关条款，并希望使用录音功能。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Remember my option in the following use</source>
        <translation>在后续使用中记住我的选择</translation>
    </message>
    <message>
        <source>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</source>
        <translation>对于所有用户数据，以及在录制对话或通过平台或向平台提交用户数据之前发出所有必要通知并取得所有必要同意，均由用户而非 Tolvar 承担全部责任。用户不得通过平台录制、提交、上传、通过电子邮件发送、传输或以其他方式提供任何不归用户所有、或用户不具备录制、提交、上传、通过电子邮件发送、传输或以其他方式提供所需全部授权的数据。</translation>
    </message>
</context>
<context>
    <name>AsrView</name>
    <message>
        <source>My Recordings</source>
        <translation>我的录音</translation>
    </message>
</context>
<context>
    <name>BaseAppGuideViews</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>BaseFirmwareInfoView</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>固件信息</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>For more information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>复制成功</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>设备SN</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>恢复设备</translation>
    </message>
    <message>
        <source>Device reseting will clear all your audio files and initialize all settings,also pairing message maybe lost.</source>
        <translation>恢复设备将清除所有音频文件并初始化所有设置，配对信息也可能丢失。</translation>
    </message>
    <message>
        <source>Are you sure to reset it?</source>
        <translation>确定要恢复吗？</translation>
    </message>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>恢复出厂设置后，之前的所有设置都将被清除，是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>正在恢复...</translation>
    </message>
    <message>
        <source>Devices reset finished!</source>
        <translation>恢复完成</translation>
    </message>
    <message>
        <source>Devices reset fail!</source>
        <translation>恢复失败，请重试。</translation>
    </message>
</context>
<context>
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>不再显示。</translation>
    </message>
</context>
<context>
    <name>BeginnerGuidview</name>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Wearing Instructions</source>
        <translation>佩戴说明</translation>
    </message>
    <message>
        <source>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</source>
        <translation>请根据个人喜好调节头梁。通话时请将麦克风杆完全放下。耳机可将麦克风杆戴在任意一侧。从一侧换到另一侧时，必须将麦克风杆完全放下并朝向嘴部，以便相应地调整音量方向和声道。</translation>
    </message>
    <message>
        <source>Audio/Call Control Instructions</source>
        <translation>音频/通话控制说明</translation>
    </message>
    <message>
        <source>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</source>
        <translation>注意：按键不能连续旋转。每旋转一次按键，音量会增大或减小一级。如需连续调高或调低音量，请旋转并按住按键。</translation>
    </message>
    <message>
        <source>Mute Instructions</source>
        <translation>静音说明</translation>
    </message>
    <message>
        <source>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </source>
        <translation>有三种方式可使耳机静音：按下静音键、将带麦克风杆的耳罩向外转动 2 秒，或抬起麦克风杆。</translation>
    </message>
    <message>
        <source>Charging Stand Assemble Instructions</source>
        <translation>充电座组装说明</translation>
    </message>
    <message>
        <source>Slide the upper piece into position to securely assemble the charging stand. </source>
        <translation>将上部部件滑入到位，即可牢固地组装充电座。</translation>
    </message>
</context>
<context>
    <name>Camera5236MiniWidget</name>
    <message>
        <source>HDR cannot be turned on when the resolution is 4K.</source>
        <translation>分辨率为4K时无法开启HDR。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>人脸对焦</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AI降噪</translation>
    </message>
    <message>
        <source>Helmix V35 disconnected.</source>
        <translation>Helmix V35 已断开连接。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</source>
        <translation>当前视野已选择Solo-Frame，无法使用角度微调模式进行调整。</translation>
    </message>
    <message>
        <source>The current field of view is at its maximum and you cannot continue to zoom out or shift.</source>
        <translation>当前视野已达到最大，无法继续缩小或移动。</translation>
    </message>
    <message>
        <source>The current field of view is at its minimum and you cannot continue to zoom in.</source>
        <translation>当前视野已达到最小，无法继续放大。</translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation>固件信息</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation>全部导出</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>导出后删除发射端中的此文件，删除后音频文件无法恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation>文件导出</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>导出后删除发射端中的此文件，删除后音频文件无法恢复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation>全部音频</translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation>标记到标记</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation>导出范围</translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation>文件名不能包含下列任何字符</translation>
    </message>
</context>
<context>
    <name>FileBrowseView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>媒体文件位置</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation>抱歉，该存储地址不可用，请尝试其他地址。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation>抱歉，Helmix 无权访问该存储地址，请授予 Helmix 访问权限或尝试其他地址。</translation>
    </message>
</context>
<context>
    <name>HXConfigDevNetworkView</name>
    <message>
        <source>Device Network Configuration</source>
        <translation>设备配网</translation>
    </message>
    <message>
        <source>Please complete the relevant settings before Network Configuration</source>
        <translation>配网前请先完成相关设置</translation>
    </message>
    <message>
        <source>No network-configured device connection yet</source>
        <translation>暂无可配网设备连接</translation>
    </message>
    <message>
        <source>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</source>
        <translation>如果您是企业用户，并希望将可联网设备关联到%1，请先进行设备配网以完成服务器验证。如果您没有此需求，可以忽略配网操作。</translation>
    </message>
    <message>
        <source>Helmix device management platform</source>
        <translation>Helmix设备管理平台</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>前往设置</translation>
    </message>
    <message>
        <source>Deployment Type</source>
        <translation>部署方式</translation>
    </message>
    <message>
        <source>Public Deployment</source>
        <translation>公有部署</translation>
    </message>
    <message>
        <source>Private Deployment</source>
        <translation>私有部署</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>为保护您的数据并遵守当地法律，请确保选择您当前居住的地区。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>网络异常，请重试。</translation>
    </message>
</context>
<context>
    <name>HXControlCenterView</name>
    <message>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解决方案</translation>
    </message>
</context>
<context>
    <name>HXCopyrightDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>版权信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation>是否修改</translation>
    </message>
    <message>
        <source>Copyright © 2025 The Helmix developers. All rights reserved.</source>
        <translation>Copyright © 2025 The Helmix developers. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>HXCopyrightListItem</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>HXDeviceContainerView</name>
    <message>
        <source>Device Setting</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>请将您的设备连接到电脑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</source>
        <translation>当前 RX 与 TX 固件版本不一致，可能导致部分功能使用异常，建议将 RX 和 TX 更新至相同的最新版本。</translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation>该设备没有软件设置功能</translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation>权限不足，请选择其他文件夹</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>当前版本不支持 HDR，如需使用此功能，请升级到最新固件版本。</translation>
    </message>
    <message>
        <source>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>当前版本不支持抗闪烁，如需使用此功能，请升级到最新固件版本。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>立即升级</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>检测到有新设备连接，是否切换设备？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Connect the device to the computer</source>
        <translation>请将设备连接到电脑</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>自定义模式</translation>
    </message>
    <message>
        <source>You can choose the parametes you need</source>
        <translation>您可以选择所需的参数</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>个人模式</translation>
    </message>
    <message>
        <source>Suitable for personal entertainment activities, such as video chat, etc.</source>
        <translation>适合个人娱乐活动，如视频聊天等</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>直播模式</translation>
    </message>
    <message>
        <source>Suitable for better live streaming</source>
        <translation>适合更好的直播</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>会议室模式</translation>
    </message>
    <message>
        <source>Ideal for traditional meeting rooms</source>
        <translation>适合传统会议室</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</source>
        <translation>HDR 指图像最亮与最暗部分之间的对比度。您的眼睛能看到比传统 SDR 电视更亮的白色和更暗的黑色。注意：开启 HDR 时，帧率需自动调整为 30。</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</source>
        <translation>WDR 让您在画面部分区域偏亮或偏暗时依然呈现最佳效果。即使在逆光条件下，您仍然明亮清晰。注意：建议在高对比度环境中使用。</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>抗闪烁</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>有助于减少在荧光灯或 LED 屏幕照明等人造光环境下录制画面的闪烁。可选择 50Hz 或 60Hz 的抗闪烁频率以避免视频闪烁。</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>定向拾音</translation>
    </message>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>定向拾音可选择设备麦克风拾音的角度范围</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Device is not available.Device is currently in use by another application.</source>
        <translation>设备不可用。设备正被其他应用程序使用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Let us Help?</source>
        <translation>需要我们帮忙吗？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Thanks for your review!</source>
        <translation>感谢您的评价！</translation>
    </message>
    <message>
        <source>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</source>
        <translation>摄像头可能正被其他应用程序使用。如果您正在使用第三方应用程序，为确保画面正常显示，请先关闭正在使用摄像头的第三方应用程序，然后尝试重新启动 Helmix。</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>补光灯</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>解决方案</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>视场角（FoV）是摄像头在任一时刻可观察到的全部区域。最大视场角为 95°。</translation>
    </message>
    <message>
        <source>(5230)The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</source>
        <translation>视场角（FoV）是摄像头在任一时刻可观察到的全部区域。最大视场角为 115°。</translation>
    </message>
    <message>
        <source>Fixed Angle</source>
        <translation>固定角度</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>自动取景</translation>
    </message>
    <message>
        <source>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people are in frame.</source>
        <translation>无论您是独自一人还是多人同框，摄像头始终让您保持在画面中，您可以自由走动和交谈。</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>单人取景</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>摄像头跟随画面中最靠前的人。</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>定向拾音</translation>
    </message>
    <message>
        <source>You can choose the parameter configuration you need</source>
        <translation>您可以选择所需的参数配置</translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HXMessageContentView</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>No message yet</source>
        <translation>暂无消息</translation>
    </message>
    <message>
        <source>It&apos;s already in the bottom</source>
        <translation>已经到底了</translation>
    </message>
</context>
<context>
    <name>HXMessageItemView</name>
    <message>
        <source>Just Now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 mins Ago</source>
        <translation>%1分钟前</translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1小时前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1小时前</translation>
    </message>
</context>
<context>
    <name>HXMessageView</name>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation>上次配网时间</translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation>重新配网</translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation>未配网</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation>配网中</translation>
    </message>
</context>
<context>
    <name>HXSettingLanguageWidget</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>HXSettingWidget</name>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>恢复出厂设置后，之前的所有设置都将被清除，是否继续？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>In the process of restoring the factory</source>
        <translation>正在恢复出厂设置</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Device Network Configuration</source>
        <translation>设备网络配置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Your Privacy Choices</source>
        <translation>您的隐私选择</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>媒体文件位置</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>版权信息</translation>
    </message>
</context>
<context>
    <name>HXTipDoublePictureWidget</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipPicWidget</name>
    <message>
        <source>Let us Help？</source>
        <translation>需要帮助吗？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
</context>
<context>
    <name>HXTipPictureWidget</name>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipTextWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXTipWidgetN</name>
    <message>
        <source>TextLabel123456</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXUpdateMessageBox</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>HXUserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
</context>
<context>
    <name>HXUserManualViewNew</name>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>网络异常，请重试。</translation>
    </message>
    <message>
        <source>We are in the final stages of editing our User Manual. Please check later.</source>
        <translation>用户手册正在进行最后的编辑，请稍后查看。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>加载中</translation>
    </message>
</context>
<context>
    <name>HelmixConnect</name>
    <message>
        <source>User Agreement</source>
        <translation>用户协议</translation>
    </message>
    <message>
        <source>Welcome to Helmix</source>
        <translation>欢迎使用 Helmix</translation>
    </message>
    <message>
        <source>Please click to read the</source>
        <translation>请点击阅读</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>《使用条款》</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>《隐私政策》</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
</context>
<context>
    <name>IHXDeviceView</name>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>安装期间请勿断开设备或关闭应用，否则可能损坏设备。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>离开</translation>
    </message>
</context>
<context>
    <name>InviteReviewWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>LoginInfWid</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>账户信息</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>昵称</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>注销账户</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Nickname length up to 20 characters</source>
        <translation>昵称长度不超过20个字符</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>当前密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Retype New Password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密码长度为8-20个字符，须包含大写字母、小写字母、数字和特殊字符。允许使用的符号：!@#$%^&amp;*()_-|[{]}/?.&gt;,;:</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>尊敬的</translation>
    </message>
    <message>
        <source>After account deletion, all of your information on the Tolvar Innovations brand websites/App (including Tolvar, Ombry, Stellin, Kalvo, Helmix, and Miteq) will be erased and you will be unable to sign in.</source>
        <translation>注销账户后，您在 Tolvar 旗下各品牌网站/App（包括 Tolvar、Ombry、Stellin、Kalvo、Helmix 和 Miteq）上的所有信息都将被清除，且您将无法再登录。</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>绑定手机号</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
</context>
<context>
    <name>LoginWid</name>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>sign up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密码须为8-20个字符，且包含大写字母、小写字母、数字和特殊符号。允许的符号：%1</translation>
    </message>
    <message>
        <source>Region </source>
        <translation>地区 </translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>America</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</source>
        <translation>注册前，请阅读并同意 Helmix 的使用条款和隐私政策</translation>
    </message>
    <message>
        <source>Subscribe to the Helmix Newsletter</source>
        <translation>订阅 Helmix 新闻邮件</translation>
    </message>
    <message>
        <source>Please enter the email account you registered.</source>
        <translation>请输入您注册的邮箱账号。</translation>
    </message>
    <message>
        <source>We &apos; ll send a verification email to your mailbox.</source>
        <translation>我们将向您的邮箱发送验证邮件。</translation>
    </message>
    <message>
        <source>Retrieve by  phone number&gt;</source>
        <translation>通过手机号找回&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Mail Sent</source>
        <translation>邮件已发送</translation>
    </message>
    <message>
        <source>The link to change your password has been sent to you by email, please check for it.</source>
        <translation>修改密码的链接已发送到您的邮箱，请查收。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</source>
        <translation>Helmix会根据您所在国家/地区的数据隐私法律存储和管理您的个人信息。请确保所选地区与您使用设备的地区一致。</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>选择您的地区</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>(</source>
        <translation>（</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>Please enter your registered phone number, and the verification code that is sent to you.</source>
        <translation>请输入您注册的手机号以及收到的验证码。</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Password must be 8-20 characters(letters，numbers，and symbols only)</source>
        <translation>密码须为8-20个字符（仅限字母、数字和符号）</translation>
    </message>
    <message>
        <source>Retrieve by email&gt;</source>
        <translation>通过邮箱找回&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>China&gt;&gt;</source>
        <translation>中国&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>MultiDevSel</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Connect Parleo R14 via a USB cable.</source>
        <translation>请通过 USB 线连接 Parleo R14。</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>请将您的设备连接到电脑</translation>
    </message>
</context>
<context>
    <name>OTAFlowFirmwareInfoView</name>
    <message>
        <source>%1 update failed, please do not take the device out of the box and do not disconnect the box from the PC during the update process.</source>
        <translation>%1 更新失败。更新期间请将 RX、TX1 和 TX2 放在收纳盒中，并保持与电脑连接。</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation>请保持 USB 连接稳定！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation>确定要取消吗？</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
</context>
<context>
    <name>QTitleBar</name>
    <message>
        <source>New Device Connected</source>
        <translation>新设备已连接</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Device Switch</source>
        <translation>设备切换</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>切换到迷你模式</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>SimpleFirmwareInfoView</name>
    <message>
        <source>Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we recommend you update them three in a whole.</source>
        <translation>为确保更新成功，请将 RX、TX1 和 TX2 放入收纳盒中。</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and cannot be updated</source>
        <translation>%1 电量低于20%，无法更新。</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and cannot be updated</source>
        <translation>%1 和 %2 电量均低于20%，无法更新。</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and cannot be updated</source>
        <translation>%1、%2、%3 电量均低于20%，无法更新。</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and can not reset device.</source>
        <translation>%1 电量低于20%，无法恢复设备，请充电后再恢复。</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and can not reset device.</source>
        <translation>%1 和 %2 电量均低于20%，无法恢复设备，请充电后再恢复。</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and can not reset device.</source>
        <translation>%1、%2、%3 电量均低于20%，无法恢复设备，请充电后再恢复。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Before doing this, you need to stop recording</source>
        <translation>请先停止录音再继续。</translation>
    </message>
    <message>
        <source>Upgrade failed, please unplug the device and upgrade again.</source>
        <translation>更新失败，请拔下设备后重新更新。</translation>
    </message>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>安装期间请勿断开设备或关闭应用，否则可能损坏设备。</translation>
    </message>
    <message>
        <source>Firmware download failed. Please check the network and try again.</source>
        <translation>固件下载失败，请检查网络后重试。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>SolutionController</name>
    <message>
        <source>Simple Your Workspace</source>
        <translation>简化您的工作区</translation>
    </message>
    <message>
        <source>1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light</source>
        <translation>1. 四合一视频会议一体机
2. 4 麦克风阵列
3. 任何光线下都好看</translation>
    </message>
    <message>
        <source>Perfect your professional image</source>
        <translation>展现专业形象</translation>
    </message>
    <message>
        <source>1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s</source>
        <translation>1. 弱光下依然明亮
2. 所有人都在画面中
3. 0.35 秒自动对焦</translation>
    </message>
    <message>
        <source>2K Stunningly Clear Images</source>
        <translation>2K 超清画质</translation>
    </message>
    <message>
        <source>1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is received as far as the picture can be seen</source>
        <translation>1. 任何光线下都好看
2. 内置隐私保护盖
3. 定向拾音</translation>
    </message>
    <message>
        <source>Plug and Paly Meetings</source>
        <translation>即插即用的会议</translation>
    </message>
    <message>
        <source>1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement</source>
        <translation>1. 带扩展坞的 USB 会议扬声器
2. 即插即用
3. 智能人声增强</translation>
    </message>
    <message>
        <source>Flawless Sound and Zero Noise</source>
        <translation>完美音质，零噪音</translation>
    </message>
    <message>
        <source>1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google Meet Certifications</source>
        <translation>1. TalkBeacon 技术
2. 4 麦克风，32kHz 采样
3. 通过 Zoom Rooms 和 Google Meet 认证</translation>
    </message>
    <message>
        <source>Hear and be heard on every call</source>
        <translation>每次通话都听得清、说得清</translation>
    </message>
    <message>
        <source>1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable</source>
        <translation>1. 6 麦克风阵列
2. 24 小时通话
3. 便携随行</translation>
    </message>
    <message>
        <source>1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement</source>
        <translation>1. 即插即用
2. 4 麦克风阵列
3. 智能人声增强</translation>
    </message>
    <message>
        <source>Soundproof Your Meetings</source>
        <translation>让会议免受噪音干扰</translation>
    </message>
    <message>
        <source>1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise cancelling3.Effortless compatibility with leading conferencing platforms</source>
        <translation>1. NoiseMantle™ 降噪，会议不受干扰
2. 主动降噪，保持专注
3. 兼容主流会议平台</translation>
    </message>
    <message>
        <source>1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with leading conferencing platforms3talk time ensures you re always ready for meetings.</source>
        <translation>1. NoiseMantle™ 降噪，会议不受干扰
2. 轻松兼容主流会议平台
3. 24 小时通话，随时准备开会</translation>
    </message>
    <message>
        <source>Perfect for You</source>
        <translation>最适合您</translation>
    </message>
    <message>
        <source>Great for You</source>
        <translation>非常适合您</translation>
    </message>
    <message>
        <source>Maybe for You</source>
        <translation>或许适合您</translation>
    </message>
    <message>
        <source>Fixed Workspace</source>
        <translation>固定工作区</translation>
    </message>
    <message>
        <source>I work at the same desk every day.</source>
        <translation>我每天都在同一张办公桌前工作。</translation>
    </message>
    <message>
        <source>Flexible Workspace</source>
        <translation>灵活工作区</translation>
    </message>
    <message>
        <source>I usually work at a desk, but sometimes I ll work somewhere else.</source>
        <translation>我通常在办公桌前工作，但有时也会在别处办公。</translation>
    </message>
    <message>
        <source>The World is My Workspace</source>
        <translation>世界就是我的工作区</translation>
    </message>
    <message>
        <source>Bed, sofa, or even at the park. I work wherever I want.</source>
        <translation>床上、沙发上，甚至公园里。我想在哪儿工作就在哪儿工作。</translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation>设备SN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>复制成功</translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation>设备切换</translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
</context>
<context>
    <name>hxLogin</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Phone number/email</source>
        <translation>手机号/邮箱</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密码须为8-20个字符，且包含大写字母、小写字母、数字和特殊符号。允许的符号：%1</translation>
    </message>
    <message>
        <source>Please enter your email</source>
        <translation>请输入邮箱</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Invalid email format. Please enter again.</source>
        <translation>邮箱格式无效，请重新输入。</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>请勾选服务协议</translation>
    </message>
    <message>
        <source>Please check your mailbox to activate your account,and then come back to log in.</source>
        <translation>请查收邮件激活账号后再登录。</translation>
    </message>
    <message>
        <source>Sign up is successful, go ahead and log in!</source>
        <translation>注册成功，请登录！</translation>
    </message>
    <message>
        <source>Sign up is fail, please check your network!</source>
        <translation>注册失败，请检查网络！</translation>
    </message>
    <message>
        <source>The email has been registered on another Tolvar platform. Please use it to log in directly.</source>
        <translation>该邮箱已在其他 Tolvar 平台注册，请直接使用该邮箱登录。</translation>
    </message>
    <message>
        <source>Wrong account or password, please try again</source>
        <translation>账号或密码错误，请重试</translation>
    </message>
    <message>
        <source>This mailbox is not registered</source>
        <translation>该邮箱未注册</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>未检测到网络</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Log Out Success</source>
        <translation>退出登录成功</translation>
    </message>
    <message>
        <source>Activate account</source>
        <translation>激活账号</translation>
    </message>
    <message>
        <source>The email has not been verified. Please check the verification email in your mailbox first.</source>
        <translation>邮箱尚未验证，请先查收邮箱中的验证邮件。</translation>
    </message>
    <message>
        <source>Locked, please try again in 10 minutes</source>
        <translation>账号已锁定，请10分钟后重试</translation>
    </message>
    <message>
        <source>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</source>
        <translation>如果您没有收到邮件：1. 请检查邮件是否在垃圾邮件文件夹中 2. 点击右上角的“更多-帮助”联系客服</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>为保护您的数据并遵守当地法律，请确保选择您当前居住的地区。</translation>
    </message>
    <message>
        <source>Login via verification code</source>
        <translation>验证码登录</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>密码登录</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>The request failed, please try again later</source>
        <translation>请求失败，请稍后重试</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s</source>
        <translation>注册前，请阅读并同意 Helmix 的</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Retrieve by email</source>
        <translation>通过邮箱找回</translation>
    </message>
    <message>
        <source>Retrieve by  phone number</source>
        <translation>通过手机号找回</translation>
    </message>
    <message>
        <source>Go to register</source>
        <translation>去注册</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>Please enter your phone number or email address</source>
        <translation>请输入手机号或邮箱</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>请输入正确格式的手机号</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number or email address</source>
        <translation>请输入正确格式的手机号或邮箱</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>请点击发送并输入验证码</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>验证码错误或已失效，请重新输入</translation>
    </message>
    <message>
        <source>The phone number is detected not registered, please register before logging in</source>
        <translation>检测到该手机号未注册，请先注册再登录</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>验证码已发送，请注意查收</translation>
    </message>
    <message>
        <source> This  phone number has been registered</source>
        <translation>该手机号已注册</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>该手机号未注册</translation>
    </message>
    <message>
        <source>Please check the box of service agreement</source>
        <translation>请勾选服务协议</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>重置成功</translation>
    </message>
</context>
<context>
    <name>hxLoginInf</name>
    <message>
        <source>Please enter your password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Nickname cannot be empty</source>
        <translation>昵称不能为空</translation>
    </message>
    <message>
        <source>Current password is incorrect</source>
        <translation>当前密码错误</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>密码长度为8-20个字符，须包含大写字母、小写字母、数字和特殊字符。允许使用的符号：%1</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Same as the original password, please re-enter</source>
        <translation>与原密码相同，请重新输入</translation>
    </message>
    <message>
        <source>change password successfully</source>
        <translation>密码修改成功</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>未检测到网络</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Account?</source>
        <translation>确定要注销账户吗？</translation>
    </message>
    <message>
        <source>Your account information has been deleted.</source>
        <translation>您的账户信息已被删除。</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>尊敬的</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>绑定手机号</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>请输入手机号</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>请输入正确格式的手机号</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>验证码已发送，请注意查收</translation>
    </message>
    <message>
        <source>The  phone number has been bound</source>
        <translation>该手机号已被绑定</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>验证码错误或已失效，请重新输入</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>请点击发送并输入验证码</translation>
    </message>
    <message>
        <source>Bind successfully</source>
        <translation>绑定成功</translation>
    </message>
</context>
<context>
    <name>hxWarningTipsWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>No more pop-ups next time</source>
        <translation>下次不再弹出</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>panelTipWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished">Form</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>请勾选服务协议</translation>
    </message>
</context>
<context>
    <name>titleWid</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
</context>
</TS>
