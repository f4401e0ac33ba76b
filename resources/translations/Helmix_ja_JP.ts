<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppUpdate::NoticeDialog</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア アップデート</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppUpdate::OfferDialog</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア アップデート</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 の新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to install it now?</source>
        <translation>%1 %2 が利用できます（現在のバージョン: %3）。今すぐインストールしますか?</translation>
    </message>
    <message>
        <source>Release notes:</source>
        <translation>リリースノート:</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>アップデートをインストール</translation>
    </message>
    <message>
        <source>Read the release notes</source>
        <translation>リリースノートを読む</translation>
    </message>
    <message>
        <source>No release notes were provided.</source>
        <translation>リリースノートはありません。</translation>
    </message>
</context>
<context>
    <name>AppUpdate::ProgressDialog</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェア アップデート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>Downloading %1 update...</source>
        <translation>%1 のアップデートをダウンロードしています…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Verifying the update...</source>
        <translation>アップデートを検証しています…</translation>
    </message>
</context>
<context>
    <name>AppUpdate::UpdateSession</name>
    <message>
        <source>The update check is not set up. Please try again later.</source>
        <translation>アップデートの確認が設定されていません。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>アップデート情報の取得中にエラーが発生しました。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>最新の状態です。</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 が現在の最新バージョンです。</translation>
    </message>
    <message>
        <source>The update is not signed correctly and was not installed.</source>
        <translation>アップデートの署名が正しくないため、インストールされませんでした。</translation>
    </message>
    <message>
        <source>The update could not be downloaded. Please try again later.</source>
        <translation>アップデートをダウンロードできませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update was downloaded but no installer could open it.</source>
        <translation>アップデートはダウンロードされましたが、開けるインストーラーがありません。</translation>
    </message>
    <message>
        <source>Update error</source>
        <translation>アップデートエラー</translation>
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
        <translation type="unfinished">キャンセル</translation>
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
        <translation type="unfinished">キャンセル</translation>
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
        <translation type="unfinished">キャンセル</translation>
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
        <translation type="unfinished">キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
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
        <translation>利用規約への同意</translation>
    </message>
    <message>
        <source>Welcome to Helmix</source>
        <translation>Helmixへようこそ</translation>
    </message>
    <message>
        <source>Please click to read the</source>
        <translation>をクリックしてお読みください</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>and</source>
        <translation>と</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>同意しない</translation>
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
