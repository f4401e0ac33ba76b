<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowseView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2025 The Helmix developers. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXCopyrightListItem</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
    <name>InviteReviewWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hxWarningTipsWid</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more pop-ups next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
