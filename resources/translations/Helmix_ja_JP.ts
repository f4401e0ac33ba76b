<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppGuideViews</name>
    <message>
        <source>View system notification messages to get first access to recommended content and special events.</source>
        <translation>システム通知を確認して、おすすめのコンテンツや特別なイベントをいち早く受け取りましょう。</translation>
    </message>
    <message>
        <source>Enter the help module, you can view the product FAQ, message feedback, or online consulting customer service.</source>
        <translation>ヘルプを開くと、製品のFAQの閲覧、フィードバックの送信、オンラインでのカスタマーサービスへの相談ができます。</translation>
    </message>
    <message>
        <source>Recommend the most suitable product mix for different work scenarios.</source>
        <translation>さまざまな作業環境に最適な製品の組み合わせをおすすめします。</translation>
    </message>
    <message>
        <source>Click here to view and switch between currently connected devices.</source>
        <translation>ここをクリックすると、接続中のデバイスを表示して切り替えられます。</translation>
    </message>
    <message>
        <source>Click here to view the firmware information and check if there is a new firmware version.</source>
        <translation>ここをクリックすると、ファームウェア情報を表示し、新しいファームウェアがあるか確認できます。</translation>
    </message>
    <message>
        <source>Click here to switch between image, video, and audio settings.</source>
        <translation>ここをクリックすると、画像・ビデオ・オーディオの設定を切り替えられます。</translation>
    </message>
    <message>
        <source>When using third-party conference or live broadcast software, the Helmix App window can be switched to mini mode for quick adjustment of device settings. (This feature currently only supports Helmix V35)</source>
        <translation>他社の会議ソフトやライブ配信ソフトを使用しているときは、Helmix Appのウィンドウをミニモードに切り替えて、デバイスの設定をすばやく調整できます。（この機能は現在Helmix V35のみ対応しています）</translation>
    </message>
</context>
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
    <name>AreaSelectWidget</name>
    <message>
        <source>Please select the country where the device will be used</source>
        <translation>デバイスを使用する国を選択してください</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>AsrLicenseView</name>
    <message>
        <source>Usage Agreement</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>I have read and understood the terms and want to use the recording function.</source>
        <translation>規約を読んで理解し、録音機能を使用します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remember my option in the following use</source>
        <translation>次回以降もこの選択を記憶する</translation>
    </message>
    <message>
        <source>User, and not Tolvar, is solely responsible for all User Data and giving all required notices and obtaining all necessary consents before recording conversations or submitting User Data through or to the Platform. Users shall not record, submit, upload, email, transmit or otherwise make available through the Platform any data not owned by the User or for which the User does not have all necessary authorization to record, submit, upload, email, transmit or otherwise make available through the Platform.</source>
        <translation>すべてのユーザーデータについて、また会話を録音する前やユーザーデータをプラットフォーム経由で、またはプラットフォームに送信する前に必要な通知を行い、必要な同意をすべて得ることについては、Tolvarではなくユーザーが単独で責任を負います。ユーザーは、ユーザーが所有していないデータ、または録音、送信、アップロード、メール送信、転送その他の方法で提供するために必要な権限をユーザーが持っていないデータを、プラットフォームを通じて録音、送信、アップロード、メール送信、転送その他の方法で提供してはなりません。</translation>
    </message>
</context>
<context>
    <name>AsrView</name>
    <message>
        <source>My Recordings</source>
        <translation>マイ録音</translation>
    </message>
</context>
<context>
    <name>BaseAppGuideViews</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
</context>
<context>
    <name>BaseFirmwareInfoView</name>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Inspection Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Firmware Info</source>
        <translation>ファームウェア情報</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>For more information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Device SN</source>
        <translation>デバイスSN</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Restore Factory Settings</source>
        <translation>工場出荷時の設定に戻す</translation>
    </message>
    <message>
        <source>Current version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Latest Version</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>アップデート中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Upgrade successfully.</source>
        <translation>アップデートに成功しました</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Reset Device</source>
        <translation>デバイスをリセット</translation>
    </message>
    <message>
        <source>Device reseting will clear all your audio files and initialize all settings,also pairing message maybe lost.</source>
        <translation>リセットするとすべての音声ファイルが削除され、すべての設定が初期化されます。ペアリング情報も失われる場合があります。</translation>
    </message>
    <message>
        <source>Are you sure to reset it?</source>
        <translation>リセットしてもよろしいですか？</translation>
    </message>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>工場出荷時の設定に戻すと、これまでの設定はすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>リセット中...</translation>
    </message>
    <message>
        <source>Devices reset finished!</source>
        <translation>リセットが完了しました</translation>
    </message>
    <message>
        <source>Devices reset fail!</source>
        <translation>リセットに失敗しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BaseMessageBox</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>今後表示しない。</translation>
    </message>
</context>
<context>
    <name>BeginnerGuidview</name>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Wearing Instructions</source>
        <translation>装着方法</translation>
    </message>
    <message>
        <source>Adjust the headband to your preference. Please lower the mic boom all the way down when making a call. The headset can be worn with the mic boom on either side. When switching from one side to the other, the mic boom must be lowered all the way down and directed toward your mouth so that the volume direction and sound channels can be adjusted accordingly.</source>
        <translation>ヘッドバンドを好みの長さに調整してください。通話中はマイクブームを一番下まで下げてください。ヘッドセットはマイクブームを左右どちらにしても装着できます。左右を切り替えるときは、マイクブームを一番下まで下げて口元に向けてください。音量の方向とサウンドチャンネルがそれに合わせて調整されます。</translation>
    </message>
    <message>
        <source>Audio/Call Control Instructions</source>
        <translation>オーディオ・通話操作方法</translation>
    </message>
    <message>
        <source>Note: The button can not be rotated continuously. You rotate the button once, the volume will be up or down once. If you want to continuously turn up or down the volume, please rotate the hold the button.</source>
        <translation>注意：ボタンは連続して回転できません。ボタンを一度回すごとに、音量が一段階上がるか下がります。音量を連続して上げ下げしたい場合は、ボタンを回したまま保持してください。</translation>
    </message>
    <message>
        <source>Mute Instructions</source>
        <translation>ミュート方法</translation>
    </message>
    <message>
        <source>There are three ways to mute your headset: by pressing the mute button, by moving the earpiece with the mic boom outward for 2 seconds, or by lifting the mic boom. </source>
        <translation>ヘッドセットをミュートする方法は3つあります。ミュートボタンを押す、マイクブーム側のイヤーピースを外側に2秒間向ける、またはマイクブームを上げる方法です。</translation>
    </message>
    <message>
        <source>Charging Stand Assemble Instructions</source>
        <translation>充電スタンドの組み立て方法</translation>
    </message>
    <message>
        <source>Slide the upper piece into position to securely assemble the charging stand. </source>
        <translation>上部パーツを所定の位置までスライドさせ、充電スタンドをしっかりと組み立ててください。</translation>
    </message>
</context>
<context>
    <name>Camera5236MiniWidget</name>
    <message>
        <source>HDR cannot be turned on when the resolution is 4K.</source>
        <translation>解像度が4KのときはHDRをオンにできません。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Face Focus</source>
        <translation>顔フォーカス</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>AI Noise Reduction</source>
        <translation>AIノイズリダクション</translation>
    </message>
    <message>
        <source>Helmix V35 disconnected.</source>
        <translation>Helmix V35の接続が切れました。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>The current field of view is selected as Solo-Frame, which cannot be adjusted using angle fine-tuning mode.</source>
        <translation>現在の視野はSolo-Frameに設定されているため、角度微調整モードでは調整できません。</translation>
    </message>
    <message>
        <source>The current field of view is at its maximum and you cannot continue to zoom out or shift.</source>
        <translation>現在の視野は最大のため、これ以上ズームアウトや移動はできません。</translation>
    </message>
    <message>
        <source>The current field of view is at its minimum and you cannot continue to zoom in.</source>
        <translation>現在の視野は最小のため、これ以上ズームインできません。</translation>
    </message>
</context>
<context>
    <name>ComboBoxDongleItem</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>DeviceHelperButtonBox</name>
    <message>
        <source>Firmware Info</source>
        <translation>ファームウェア情報</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
</context>
<context>
    <name>DeviceStateSettingItem</name>
    <message>
        <source>Connected_6154</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>ExportAllConfirmDialog</name>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>エクスポート後に送信機のファイルを削除します。削除した音声ファイルは復元できません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>ExportOneConfirmDialog</name>
    <message>
        <source>File Export</source>
        <translation>ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Delete this file in the Tx-end after export Audio file can not recover after delete</source>
        <translation>エクスポート後に送信機のファイルを削除します。削除した音声ファイルは復元できません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>StartToEnd</source>
        <translation>すべての音声</translation>
    </message>
    <message>
        <source>MarkerToMarker</source>
        <translation>マーカー間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Export Scope</source>
        <translation>エクスポート範囲</translation>
    </message>
    <message>
        <source>File names cannot contain any of the following characters</source>
        <translation>ファイル名に次の文字は使用できません</translation>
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
        <translation>メディアファイルの保存先</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Sorry, the storage address is not available, please try another.</source>
        <translation>この保存先は使用できません。別の場所を選択してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, Helmix do not have the access to the storage address, please give the access to Helmix or try another.</source>
        <translation>Helmix はこの保存先にアクセスできません。Helmix にアクセスを許可するか、別の場所を選択してください。</translation>
    </message>
</context>
<context>
    <name>HXConfigDevNetworkView</name>
    <message>
        <source>Device Network Configuration</source>
        <translation>デバイスのネットワーク設定</translation>
    </message>
    <message>
        <source>Please complete the relevant settings before Network Configuration</source>
        <translation>ネットワーク設定の前に関連する設定を完了してください</translation>
    </message>
    <message>
        <source>No network-configured device connection yet</source>
        <translation>ネットワーク設定可能なデバイスはまだ接続されていません</translation>
    </message>
    <message>
        <source>If you are an enterprise user and want to associate networkable devices to the %1, please perform device networking to complete server validation first.If you do not have such a need, you can ignore the networking operation.</source>
        <translation>法人ユーザーでネットワーク対応デバイスを%1に関連付けたい場合は、まずデバイスのネットワーク設定を行ってサーバー認証を完了してください。その必要がない場合は、この操作を省略できます。</translation>
    </message>
    <message>
        <source>Helmix device management platform</source>
        <translation>Helmixデバイス管理プラットフォーム</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Go to Settings</source>
        <translation>設定へ</translation>
    </message>
    <message>
        <source>Deployment Type</source>
        <translation>導入方式</translation>
    </message>
    <message>
        <source>Public Deployment</source>
        <translation>パブリック導入</translation>
    </message>
    <message>
        <source>Private Deployment</source>
        <translation>プライベート導入</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>サーバーアドレス</translation>
    </message>
    <message>
        <source>Network Setup</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>お客様のデータを保護し現地の法律を遵守するため、現在お住まいの地域を選択してください。</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>ネットワークに異常があります。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>HXControlCenterView</name>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>ソリューション</translation>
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
        <translation>著作権情報</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Modified or not</source>
        <translation>変更の有無</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>HXDeviceContainerView</name>
    <message>
        <source>Device Setting</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>デバイスをコンピューターに接続してください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>The current RX and TX firmware versions are not consistent, which may cause some functions tobe used abnormally. it is recommended to update RX and TX to the latest and same version.</source>
        <translation>RX と TX のファームウェアバージョンが一致していないため、一部の機能が正常に動作しない可能性があります。RX と TX を同じ最新バージョンにアップデートすることをお勧めします。</translation>
    </message>
</context>
<context>
    <name>HXDeviceSelectMiniControl</name>
    <message>
        <source>The device does not have a software setting function</source>
        <translation>このデバイスにはソフトウェア設定がありません</translation>
    </message>
</context>
<context>
    <name>HXDirectoryControl</name>
    <message>
        <source>Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Permission denied, please select other folde</source>
        <translation>アクセスが拒否されました。別のフォルダーを選択してください</translation>
    </message>
</context>
<context>
    <name>HXHomeWindow</name>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>HDR is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>現在のバージョンでは HDR を利用できません。この機能を使うには、最新のファームウェアにアップデートしてください。</translation>
    </message>
    <message>
        <source>Anti-Flicker is not available in the current version, if you want to use this function, please upgrade to the latest firmware version.</source>
        <translation>現在のバージョンではフリッカー防止を利用できません。この機能を使うには、最新のファームウェアにアップデートしてください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>A new device has been detected as being connected. Do you want to make a device switch?</source>
        <translation>新しいデバイスの接続を検出しました。デバイスを切り替えますか？</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Helmix</source>
        <translation>Helmix</translation>
    </message>
    <message>
        <source>Connect the device to the computer</source>
        <translation>デバイスをコンピューターに接続してください</translation>
    </message>
    <message>
        <source>Custom Mode</source>
        <translation>カスタムモード</translation>
    </message>
    <message>
        <source>You can choose the parametes you need</source>
        <translation>必要なパラメータを選択できます</translation>
    </message>
    <message>
        <source>Personal Mode</source>
        <translation>パーソナルモード</translation>
    </message>
    <message>
        <source>Suitable for personal entertainment activities, such as video chat, etc.</source>
        <translation>ビデオチャットなど、個人のエンターテインメントに適しています</translation>
    </message>
    <message>
        <source>Live streamer Mode</source>
        <translation>ライブ配信モード</translation>
    </message>
    <message>
        <source>Suitable for better live streaming</source>
        <translation>より良いライブ配信に適しています</translation>
    </message>
    <message>
        <source>Conference room Mode</source>
        <translation>会議室モード</translation>
    </message>
    <message>
        <source>Ideal for traditional meeting rooms</source>
        <translation>従来の会議室に最適です</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HDR refers to contrast between the brightest and darkest parts of an image. Your eyes can perceive whites that are brighter and blacks that are darker than traditional SDR TVs had been able to display.Note: When HDR is turned on, FPS needs to be automatically adjusted to 30.</source>
        <translation>HDRとは画像の最も明るい部分と最も暗い部分のコントラストのことです。従来のSDRテレビよりも明るい白と暗い黒を見ることができます。注意：HDRをオンにすると、FPSは自動的に30に調整されます。</translation>
    </message>
    <message>
        <source>WDR</source>
        <translation>WDR</translation>
    </message>
    <message>
        <source>WDR helps you to present yourself in the best light, even if some parts of the image are brighter or darker than others. Under backlit conditions, you&apos;ll still look well-lit and clear.Note: Recommended for use in high-contrast environments.</source>
        <translation>WDRは、画像の一部が明るすぎたり暗すぎたりしても、あなたを最適な明るさで映します。逆光でも明るく鮮明に映ります。注意：コントラストの高い環境での使用をお勧めします。</translation>
    </message>
    <message>
        <source>Anti-Flicker</source>
        <translation>フリッカー防止</translation>
    </message>
    <message>
        <source>Helps reduce the flicker of recorded images in environments lit by artificial light as fluorescent lights or LED screen lighting. An anti-flicker frequency of 50Hz or 60Hz can be selected to avoid video flicker.</source>
        <translation>蛍光灯やLED画面照明などの人工光の環境で、録画映像のちらつきを軽減します。ちらつきを避けるため、50Hzまたは60Hzを選択できます。</translation>
    </message>
    <message>
        <source>Directional Pick-Up</source>
        <translation>指向性収音</translation>
    </message>
    <message>
        <source>Directional pickup can select the angle range of the device microphone pickup</source>
        <translation>指向性収音では、デバイスのマイクが音を拾う角度範囲を選択できます</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Device is not available.Device is currently in use by another application.</source>
        <translation>デバイスを使用できません。デバイスは現在、別のアプリケーションで使用中です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Let us Help?</source>
        <translation>お手伝いしましょうか？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>いいえ、結構です</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Thanks for your review!</source>
        <translation>レビューありがとうございます！</translation>
    </message>
    <message>
        <source>The camera may be being used by another application. If you are using a third-party application, to ensure that the screen is displayed properly, please close the third-party application that is using the camera first and try to restart Helmix.</source>
        <translation>カメラが他のアプリケーションで使用されている可能性があります。サードパーティ製アプリケーションを使用している場合は、画面を正しく表示するため、まずカメラを使用しているサードパーティ製アプリケーションを閉じてから、Helmixを再起動してください。</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェアのアップグレード</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>ソリューション</translation>
    </message>
    <message>
        <source>The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 95.</source>
        <translation>視野（FoV）とは、カメラがその瞬間に捉えられる範囲全体のことです。最大視野は95°です。</translation>
    </message>
    <message>
        <source>(5230)The field of view (FoV) is the total observable area the camera can see at any given moment. The maximum FoV is 115.</source>
        <translation>視野（FoV）とは、カメラがその瞬間に捉えられる範囲全体のことです。最大視野は115°です。</translation>
    </message>
    <message>
        <source>Fixed Angle</source>
        <translation>固定角度</translation>
    </message>
    <message>
        <source>Auto-Frame</source>
        <translation>オートフレーミング</translation>
    </message>
    <message>
        <source>The camera always keeps you in frame, allowing you to move and talk freely, whether you are alone or there are multiple people are in frame.</source>
        <translation>一人でも複数人でも、カメラが常にあなたをフレーム内に収めるので、自由に動いたり話したりできます。</translation>
    </message>
    <message>
        <source>Self-Frame</source>
        <translation>セルフフレーミング</translation>
    </message>
    <message>
        <source>The camera follows the foremost person in the image.</source>
        <translation>カメラは画像の一番手前の人物を追従します。</translation>
    </message>
    <message>
        <source>Direction Pick-Up</source>
        <translation>指向性収音</translation>
    </message>
    <message>
        <source>You can choose the parameter configuration you need</source>
        <translation>必要なパラメータ設定を選択できます</translation>
    </message>
</context>
<context>
    <name>HXMessageBoxEx</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HXMessageContentView</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>No message yet</source>
        <translation>メッセージはまだありません</translation>
    </message>
    <message>
        <source>It&apos;s already in the bottom</source>
        <translation>これ以上はありません</translation>
    </message>
</context>
<context>
    <name>HXMessageItemView</name>
    <message>
        <source>Just Now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>%1 mins Ago</source>
        <translation>%1分前</translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>%1時間前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1時間前</translation>
    </message>
</context>
<context>
    <name>HXMessageView</name>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>トップ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
</context>
<context>
    <name>HXNetworkConfigDevControl</name>
    <message>
        <source>Last network configuration time</source>
        <translation>前回のネットワーク設定日時</translation>
    </message>
    <message>
        <source>Reconfigure network</source>
        <translation>ネットワークを再設定</translation>
    </message>
    <message>
        <source>Network unconfigured</source>
        <translation>ネットワーク未設定</translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>In Network Configuration</source>
        <translation>ネットワーク設定中</translation>
    </message>
</context>
<context>
    <name>HXSettingLanguageWidget</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>HXSettingWidget</name>
    <message>
        <source>After restoring the factory settings, all previous settings will be cleared, do you want to continue?</source>
        <translation>工場出荷時の設定に戻すと、これまでの設定はすべて消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>In the process of restoring the factory</source>
        <translation>工場出荷時の設定に戻しています</translation>
    </message>
    <message>
        <source>It&apos;s the latest version</source>
        <translation>最新バージョンです</translation>
    </message>
    <message>
        <source>Network errors</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Something went wrong, please try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Device Network Configuration</source>
        <translation>デバイスのネットワーク設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Restore factory settings</source>
        <translation>工場出荷時の設定に戻す</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Your Privacy Choices</source>
        <translation>プライバシーに関する選択</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>ソフトウェアバージョン</translation>
    </message>
    <message>
        <source>Media File Location</source>
        <translation>メディアファイルの保存先</translation>
    </message>
    <message>
        <source>Copyright Information</source>
        <translation>著作権情報</translation>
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
        <translation>お手伝いしましょうか？</translation>
    </message>
    <message>
        <source>No,thanks</source>
        <translation>いいえ、結構です</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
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
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>HXUserManualView</name>
    <message>
        <source>User Manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
</context>
<context>
    <name>HXUserManualViewNew</name>
    <message>
        <source>User Manual</source>
        <translation>ユーザーマニュアル</translation>
    </message>
    <message>
        <source>Network abnormality, please try again.</source>
        <translation>ネットワークに異常があります。もう一度お試しください。</translation>
    </message>
    <message>
        <source>We are in the final stages of editing our User Manual. Please check later.</source>
        <translation>ユーザーマニュアルは最終編集中です。後ほどご確認ください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>読み込み中</translation>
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
    <name>IHXDeviceView</name>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>インストール中はデバイスを取り外したり、アプリを閉じたりしないでください。デバイスが破損するおそれがあります。</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>終了</translation>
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
        <translation>いいえ、結構です</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>LoginInfWid</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Account Information</source>
        <translation>アカウント情報</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>ニックネーム</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>アカウントの削除</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Nickname length up to 20 characters</source>
        <translation>ニックネーム（最大20文字）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>Retype New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>パスワードは8～20文字で、英大文字、英小文字、数字、記号をそれぞれ含める必要があります。使用できる記号：!@#$%^&amp;*()_-|[{]}/?.&gt;,;:</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <source>After account deletion, all of your information on the Tolvar Innovations brand websites/App (including Tolvar, Ombry, Stellin, Kalvo, Helmix, and Miteq) will be erased and you will be unable to sign in.</source>
        <translation>アカウントを削除すると、Tolvar のウェブポータルおよびアプリ（Tolvar、Ombry、Stellin、Kalvo、Helmix、Miteq を含む）上のすべての情報が消去され、サインインできなくなります。</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>電話番号を追加</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>認証コード</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>LoginWid</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>パスワードをお忘れの方</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>sign up</source>
        <translation>新規登録</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>パスワードは8～20文字で、英大文字・英小文字・数字・記号をすべて含める必要があります。使用できる記号：%1</translation>
    </message>
    <message>
        <source>Region </source>
        <translation>地域 </translation>
    </message>
    <message>
        <source>:</source>
        <translation>：</translation>
    </message>
    <message>
        <source>America</source>
        <translation>アメリカ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s Terms of Use and Privacy Policy</source>
        <translation>登録する前に、Helmixの利用規約とプライバシーポリシーをお読みになり、同意してください</translation>
    </message>
    <message>
        <source>Subscribe to the Helmix Newsletter</source>
        <translation>Helmixニュースレターを購読する</translation>
    </message>
    <message>
        <source>Please enter the email account you registered.</source>
        <translation>登録したメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>We &apos; ll send a verification email to your mailbox.</source>
        <translation>確認メールをお送りします。</translation>
    </message>
    <message>
        <source>Retrieve by  phone number&gt;</source>
        <translation>電話番号で再設定&gt;</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Mail Sent</source>
        <translation>メールを送信しました</translation>
    </message>
    <message>
        <source>The link to change your password has been sent to you by email, please check for it.</source>
        <translation>パスワード変更用のリンクをメールでお送りしました。ご確認ください。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>Helmix stores and manages your personal information according to your country&apos;s data privacy laws. Make sure the region you choose is the same as the region you use the device in.</source>
        <translation>Helmixは、お住まいの国のデータプライバシー法に従って個人情報を保存・管理します。選択する地域が、デバイスを使用する地域と同じであることを確認してください。</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>地域を選択してください</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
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
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>)</source>
        <translation>）</translation>
    </message>
    <message>
        <source>Please enter your registered phone number, and the verification code that is sent to you.</source>
        <translation>登録した電話番号と、送信された認証コードを入力してください。</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>認証コード</translation>
    </message>
    <message>
        <source>Password must be 8-20 characters(letters，numbers，and symbols only)</source>
        <translation>パスワードは8～20文字（英字、数字、記号のみ）で入力してください</translation>
    </message>
    <message>
        <source>Retrieve by email&gt;</source>
        <translation>メールで再設定&gt;</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
        <translation>Parleo R14 を USB ケーブルで接続してください。</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Please connect your device to the computer</source>
        <translation>デバイスをコンピューターに接続してください</translation>
    </message>
</context>
<context>
    <name>OTAFlowFirmwareInfoView</name>
    <message>
        <source>%1 update failed, please do not take the device out of the box and do not disconnect the box from the PC during the update process.</source>
        <translation>%1 のアップデートに失敗しました。アップデート中は RX、TX1、TX2 をケースに入れたまま、コンピューターに接続しておいてください。</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Please keep USB in stable!</source>
        <translation>USB を接続したままにしてください！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel it?</source>
        <translation>キャンセルしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>操作がキャンセルされました</translation>
    </message>
</context>
<context>
    <name>QTitleBar</name>
    <message>
        <source>New Device Connected</source>
        <translation>新しいデバイスが接続されました</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Device Switch</source>
        <translation>デバイス切り替え</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Switch to mini mode</source>
        <translation>ミニモードに切り替え</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>SNInputBox</name>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>SimpleFirmwareInfoView</name>
    <message>
        <source>Warning:A suit of Helmix W40 contains one Rx-end and two Tx-ends.now yours lost RX/Tx1/Tx2, Helmix W40 will occur unexpected error if you update now. So we recommend you update them three in a whole.</source>
        <translation>アップデートを成功させるには、RX、TX1、TX2 をケースに入れてください。</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and cannot be updated</source>
        <translation>%1 のバッテリー残量が20%未満のため、アップデートできません。</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and cannot be updated</source>
        <translation>%1 と %2 のバッテリー残量が20%未満のため、アップデートできません。</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and cannot be updated</source>
        <translation>%1、%2、%3 のバッテリー残量が20%未満のため、アップデートできません。</translation>
    </message>
    <message>
        <source>%1 battery is below 20% and can not reset device.</source>
        <translation>%1 のバッテリー残量が20%未満のため、リセットできません。充電してからリセットしてください。</translation>
    </message>
    <message>
        <source>%1 and %2 are both less than 20% and can not reset device.</source>
        <translation>%1 と %2 のバッテリー残量が20%未満のため、リセットできません。充電してからリセットしてください。</translation>
    </message>
    <message>
        <source>%1, %2, %3 are all below 20% and can not reset device.</source>
        <translation>%1、%2、%3 のバッテリー残量が20%未満のため、リセットできません。充電してからリセットしてください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Before doing this, you need to stop recording</source>
        <translation>続行するには録音を停止してください。</translation>
    </message>
    <message>
        <source>Upgrade failed, please unplug the device and upgrade again.</source>
        <translation>アップデートに失敗しました。デバイスを取り外してから、もう一度アップデートしてください。</translation>
    </message>
    <message>
        <source>Do not disconnect the device or close the app during installation, otherwise the device will be damaged.</source>
        <translation>インストール中はデバイスを取り外したり、アプリを閉じたりしないでください。デバイスが破損するおそれがあります。</translation>
    </message>
    <message>
        <source>Firmware download failed. Please check the network and try again.</source>
        <translation>ファームウェアのダウンロードに失敗しました。ネットワークを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>ダウンロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>SolutionController</name>
    <message>
        <source>Simple Your Workspace</source>
        <translation>ワークスペースをシンプルに</translation>
    </message>
    <message>
        <source>1. 4 in 1 Video Bar2. 4-mic array be heard at every meeting3. Look Great in Any Light</source>
        <translation>1. 4-in-1 ビデオバー
2. 4 マイクアレイ
3. どんな照明でも美しく</translation>
    </message>
    <message>
        <source>Perfect your professional image</source>
        <translation>プロフェッショナルな印象を</translation>
    </message>
    <message>
        <source>1. Shine bright in low light2. Fit everyone in frame3. Automatically focuses in 0.35s</source>
        <translation>1. 暗い場所でも明るく
2. 全員をフレームに収める
3. 0.35 秒でオートフォーカス</translation>
    </message>
    <message>
        <source>2K Stunningly Clear Images</source>
        <translation>驚くほど鮮明な 2K 映像</translation>
    </message>
    <message>
        <source>1.Optimal Look in ambient dark2.Built in privacy cover to protect your privacy3.The sound is received as far as the picture can be seen</source>
        <translation>1. どんな照明でも美しく
2. プライバシーカバー内蔵
3. 指向性集音</translation>
    </message>
    <message>
        <source>Plug and Paly Meetings</source>
        <translation>プラグ＆プレイで会議</translation>
    </message>
    <message>
        <source>1. USB speakerphone with hub2. pulg and play3. Smart Voice Enhancement</source>
        <translation>1. ハブ付き USB スピーカーフォン
2. プラグ＆プレイ
3. スマート音声強調</translation>
    </message>
    <message>
        <source>Flawless Sound and Zero Noise</source>
        <translation>完璧な音質、ノイズゼロ</translation>
    </message>
    <message>
        <source>1. TalkBeacon Technology2. 4 microphones with 32KHz sampling rate3. Zoom Rooms and Google Meet Certifications</source>
        <translation>1. TalkBeacon テクノロジー
2. 32kHz サンプリングの 4 マイク
3. Zoom Rooms・Google Meet 認定</translation>
    </message>
    <message>
        <source>Hear and be heard on every call</source>
        <translation>どの通話でも、聞こえて伝わる</translation>
    </message>
    <message>
        <source>1. 6 mic array for up to 8 people meeting2. 24 hour call time3. Perfectly Portable</source>
        <translation>1. 6 マイクアレイ
2. 24 時間通話
3. 持ち運びに最適</translation>
    </message>
    <message>
        <source>1. pulg and play2. 4 mic array for up to 6 people meeting3. Smart Voice Enhancement</source>
        <translation>1. プラグ＆プレイ
2. 4 マイクアレイ
3. スマート音声強調</translation>
    </message>
    <message>
        <source>Soundproof Your Meetings</source>
        <translation>会議を静かに</translation>
    </message>
    <message>
        <source>1.Soundproof meetings with NoiseMantle noise reduction2.Stay focused with active noise cancelling3.Effortless compatibility with leading conferencing platforms</source>
        <translation>1. NoiseMantle™ で静かな会議
2. アクティブノイズキャンセリングで集中
3. 主要な会議プラットフォームに対応</translation>
    </message>
    <message>
        <source>1. Soundproof meetings with NoiseMantle noise reduction2. Effortless compatibility with leading conferencing platforms3talk time ensures you re always ready for meetings.</source>
        <translation>1. NoiseMantle™ ノイズリダクションで静かな会議
2. 主要な会議プラットフォームに簡単に対応
3. 24 時間通話でいつでも会議に参加</translation>
    </message>
    <message>
        <source>Perfect for You</source>
        <translation>あなたに最適</translation>
    </message>
    <message>
        <source>Great for You</source>
        <translation>あなたにおすすめ</translation>
    </message>
    <message>
        <source>Maybe for You</source>
        <translation>こちらもおすすめ</translation>
    </message>
    <message>
        <source>Fixed Workspace</source>
        <translation>固定ワークスペース</translation>
    </message>
    <message>
        <source>I work at the same desk every day.</source>
        <translation>毎日同じデスクで仕事をしています。</translation>
    </message>
    <message>
        <source>Flexible Workspace</source>
        <translation>フレキシブルワークスペース</translation>
    </message>
    <message>
        <source>I usually work at a desk, but sometimes I ll work somewhere else.</source>
        <translation>普段はデスクで仕事をしますが、ほかの場所で働くこともあります。</translation>
    </message>
    <message>
        <source>The World is My Workspace</source>
        <translation>世界が私のワークスペース</translation>
    </message>
    <message>
        <source>Bed, sofa, or even at the park. I work wherever I want.</source>
        <translation>ベッドでもソファでも、公園でも。好きな場所で仕事をします。</translation>
    </message>
</context>
<context>
    <name>SubDeviceFirmwareInfoControl</name>
    <message>
        <source>Device SN</source>
        <translation>デバイスSN</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <source>Copy Successful</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>frameBtn</name>
    <message>
        <source>Device Switch</source>
        <translation>デバイス切り替え</translation>
    </message>
</context>
<context>
    <name>hxLineEditVerification</name>
    <message>
        <source>Verification code</source>
        <translation>認証コード</translation>
    </message>
</context>
<context>
    <name>hxLogin</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Phone number/email</source>
        <translation>電話番号/メールアドレス</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>パスワードは8～20文字で、英大文字・英小文字・数字・記号をすべて含める必要があります。使用できる記号：%1</translation>
    </message>
    <message>
        <source>Please enter your email</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter your password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Invalid email format. Please enter again.</source>
        <translation>メールアドレスの形式が正しくありません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Please check the service agreement</source>
        <translation>利用規約に同意してください</translation>
    </message>
    <message>
        <source>Please check your mailbox to activate your account,and then come back to log in.</source>
        <translation>メールボックスを確認してアカウントを有効化してから、ログインしてください。</translation>
    </message>
    <message>
        <source>Sign up is successful, go ahead and log in!</source>
        <translation>登録が完了しました。ログインしてください！</translation>
    </message>
    <message>
        <source>Sign up is fail, please check your network!</source>
        <translation>登録に失敗しました。ネットワークを確認してください！</translation>
    </message>
    <message>
        <source>The email has been registered on another Tolvar platform. Please use it to log in directly.</source>
        <translation>このメールアドレスは別のTolvarプラットフォームで登録済みです。そのままログインしてください。</translation>
    </message>
    <message>
        <source>Wrong account or password, please try again</source>
        <translation>アカウントまたはパスワードが正しくありません。もう一度お試しください</translation>
    </message>
    <message>
        <source>This mailbox is not registered</source>
        <translation>このメールアドレスは登録されていません</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>ネットワークが検出されません</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log Out Success</source>
        <translation>ログアウトしました</translation>
    </message>
    <message>
        <source>Activate account</source>
        <translation>アカウントを有効化</translation>
    </message>
    <message>
        <source>The email has not been verified. Please check the verification email in your mailbox first.</source>
        <translation>メールアドレスが確認されていません。まずメールボックスの確認メールをご確認ください。</translation>
    </message>
    <message>
        <source>Locked, please try again in 10 minutes</source>
        <translation>ロックされています。10分後にもう一度お試しください</translation>
    </message>
    <message>
        <source>if you do not receive an email: 1.Check if the email is in your Spam folder 2.Click &quot;More-Help&quot; in the upper right corner to contact customer service</source>
        <translation>メールが届かない場合：1. 迷惑メールフォルダーを確認してください 2. 右上の「その他 - ヘルプ」からカスタマーサービスにお問い合わせください</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替える</translation>
    </message>
    <message>
        <source>In order to protect your data and comply with local laws, please ensure you select the region that you currently live in.</source>
        <translation>データを保護し現地の法律を遵守するため、現在お住まいの地域を選択してください。</translation>
    </message>
    <message>
        <source>Login via verification code</source>
        <translation>認証コードでログイン</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>パスワードでログイン</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>認証コード</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>The request failed, please try again later</source>
        <translation>リクエストに失敗しました。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Before signing up,please read and agree to Helmix&apos;s</source>
        <translation>登録する前に、以下をお読みになり同意してください：Helmixの</translation>
    </message>
    <message>
        <source>and</source>
        <translation>および</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Retrieve by email</source>
        <translation>メールで再設定</translation>
    </message>
    <message>
        <source>Retrieve by  phone number</source>
        <translation>電話番号で再設定</translation>
    </message>
    <message>
        <source>Go to register</source>
        <translation>登録する</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>電話番号を入力してください</translation>
    </message>
    <message>
        <source>Please enter your phone number or email address</source>
        <translation>電話番号またはメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>正しい形式の電話番号を入力してください</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number or email address</source>
        <translation>正しい形式の電話番号またはメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>送信をクリックして認証コードを入力してください</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>認証コードが間違っているか無効です。もう一度入力してください</translation>
    </message>
    <message>
        <source>The phone number is detected not registered, please register before logging in</source>
        <translation>この電話番号は登録されていません。ログインする前に登録してください</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>認証コードを送信しました。ご確認ください</translation>
    </message>
    <message>
        <source> This  phone number has been registered</source>
        <translation>この電話番号は既に登録されています</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>この電話番号は登録されていません</translation>
    </message>
    <message>
        <source>Please check the box of service agreement</source>
        <translation>利用規約に同意するチェックを入れてください</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>リセットしました</translation>
    </message>
</context>
<context>
    <name>hxLoginInf</name>
    <message>
        <source>Please enter your password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Nickname cannot be empty</source>
        <translation>ニックネームを入力してください</translation>
    </message>
    <message>
        <source>Current password is incorrect</source>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message>
        <source>Please enter your new password</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message>
        <source>stronger_password_rule</source>
        <translation>パスワードは8～20文字で、英大文字、英小文字、数字、記号をそれぞれ含める必要があります。使用できる記号：%1</translation>
    </message>
    <message>
        <source>Inconsistent passwords</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Same as the original password, please re-enter</source>
        <translation>以前のパスワードと同じです。別のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>change password successfully</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message>
        <source>No Network Detected</source>
        <translation>ネットワークに接続されていません</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>ログアウトしますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Account?</source>
        <translation>アカウントを削除しますか？</translation>
    </message>
    <message>
        <source>Your account information has been deleted.</source>
        <translation>アカウント情報は削除されました。</translation>
    </message>
    <message>
        <source>Dear </source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <source>Bind  phone number</source>
        <translation>電話番号を追加</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>電話番号を入力してください</translation>
    </message>
    <message>
        <source>Please enter the correct format of phone number</source>
        <translation>正しい形式の電話番号を入力してください</translation>
    </message>
    <message>
        <source>Verification code has been sent, please pay attention to check</source>
        <translation>認証コードを送信しました</translation>
    </message>
    <message>
        <source>The  phone number has been bound</source>
        <translation>この電話番号はすでに追加されています</translation>
    </message>
    <message>
        <source>The verification code is wrong/invalid, please re-enter</source>
        <translation>認証コードが正しくないか無効です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please click send and enter the verification code</source>
        <translation>「送信」をクリックして認証コードを入力してください</translation>
    </message>
    <message>
        <source>Bind successfully</source>
        <translation>追加しました</translation>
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
        <translation>次回から表示しない</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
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
        <translation>利用規約に同意してください</translation>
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
