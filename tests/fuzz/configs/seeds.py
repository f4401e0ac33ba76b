"""Seeds of the configuration files (first byte: 0 NormalConfig.json, 1 DebugConfig.json,
2 ConnectedDeviceInfoConfig.json, 3 AsrTranscribeInfoConfig.json, 4 user.ini), as the program
writes them (compact JSON of every field; QSettings' INI), and near misses."""
import json


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


NORMAL = {"DontShowAsrLicense": False, "RecordingPath": "/home/u/Helmix/Recordings",
          "DontShowNoDevConGuidview": True, "DontShowDevConGuidview": False,
          "DontShowMiniModeGuidview": False, "AppUsegeTime": 12,
          "ShowFirmwareUpdateMessageBoxHistory": ["A5230:1.2.3"], "Language": "zh-CN"}
DEVICES = {"lastDeviceSN": "SN1", "lastDeviceFirwareVersion": "1.0", "lastProductCode": "A5230",
           "lastLoginUserId": "u1", "ConnectDeviceInfos": [
               {"Name": "Room cam", "ProductCode": "A5236", "SN": "SN1", "Mac": "00:11", "FWVersion": "1.0"},
               {"Name": "Speaker", "ProductCode": "A5120", "SN": "SN2", "Mac": "", "FWVersion": "2.1"}]}
TRANSCRIBE = {"AsrTranscribeInfos": [{
    "AsrAudioInfoId": "rec-1", "IsMultipartUpload": True, "MD5": "0" * 32, "PartSize": 5242880,
    "MultipartMinSize": 10485760, "UploadID": "up-1", "PartCount": 2, "FileUrl": "https://s/a",
    "UploadResults": [{"Result": True, "Url": "https://s/a?part=1"}], "Status": 1,
    "Step0_MultipartStatus": 1, "Step1_PresignStatus": 1, "Step2_UploadStatus": 0,
    "Step3_CompleteUpload": 0, "AsrID": "asr-1", "Language": "en-US", "StepT1_AsyncStatus": 0,
    "StepT2_AsrResultStatus": 0, "AsrResultPath": "/home/u/a.json", "CanRetry": True}]}


def seeds(put):
    put("normal", b"\x00" + compact(NORMAL))
    put("debug", b"\x01" + compact({}))
    put("devices", b"\x02" + compact(DEVICES))
    put("transcribe", b"\x03" + compact(TRANSCRIBE))
    put("user-ini", b"\x04[config]\nLanguage=ja-JP\nRegion=JP\nAutoStart=true\nLastUser=u1\n")
    put("user-ini-list", b"\x04[config]\nLanguage=\"a,b\"\nRegion=x, y\n\n[other]\nk=v\n")
    put("user-ini-escapes", b"\x04[config]\nLanguage=\\x4e2d\\n\nLastUser=@Variant(\\0\\0\\0\\x7f)\n")
    put("devices-array", b"\x02" + compact([DEVICES, {"lastDeviceSN": "SN9"}]))
    put("normal-types", b"\x00" + compact(dict(NORMAL, AppUsegeTime="12", Language=5)))
    put("cut-short", b"\x00" + compact(NORMAL)[:40])
