"""Seeds of the typed models: a model byte (its row in webmodels.cpp), then a body. Replies come
from the fake cloud's routes; request bodies and configuration records are written as the
program writes them (compact JSON of every field)."""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import cloud_answers as cloud  # noqa: E402

MODELS = ["BaseHttpResponse", "AppVersionResponse", "WarrantyResponse",
          "AsrGetUploadConfigResponse", "AsrPresignResponse", "AsrGetAsrResultResponse",
          "SerialNumberCheckRespone", "FirmWareVersionInfoRespone", "SmartMuteResponse",
          "SolutionDevResponse", "SolutionCouponResponse", "UserMessageDotResponse",
          "UserMessageResponse", "UserMenu", "UserMessageItem", "SolutionCouponInfo", "AsrConfig",
          "AsrAsyncRequest", "AsrPresignRequest", "CompleteUploadRequest", "CancelOrderRequest",
          "SerialNumberCheckRequest", "FirmWareVersionInfoRequest", "SmartMuteRequest",
          "UserMessageRequest", "AppVersionRequest", "DeviceInfoRequest", "UploadLogRequestOther",
          "DeviceInfo", "HXDeviceInfo", "DongleConnectRecord", "NormalConfig", "DebugConfig",
          "ConnnectedDeviceInfoConfig"]


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode("utf-8")


def cloud_replies():
    app = "app"
    yield "AppVersionResponse", "none", cloud.answer(app, "POST", "/v1/app/helmix/info", {
        "system_version": "Debian 12", "system_type": "linux", "guid": "g", "software_version": "2.5.0",
        "device_sn": "", "product_code": "", "firmware_version": "", "uid": ""})
    cloud.control("app.release", version="2.6.0", force_update=True, change_log="<p>fixes</p>")
    yield "AppVersionResponse", "release", cloud.answer(app, "POST", "/v1/app/helmix/info", {
        "system_version": "Debian 12", "system_type": "linux", "guid": "g", "software_version": "2.5.0",
        "device_sn": "", "product_code": "", "firmware_version": "", "uid": ""})
    yield "WarrantyResponse", "online", cloud.answer(app, "GET", "/v1/help/warranty/online")
    cloud.control("asr.upload_config", part_size=5, size=500)
    yield "AsrGetUploadConfigResponse", "sizes", cloud.answer(app, "GET", "/v1/asr/multipart_size")
    presign = {"device_sn": "SN1", "file_md5": "0" * 32, "file_name": "a.wav", "name": "a", "is_multi_upload": True,
               "number": 3, "product_code": "A5230", "duration": 61}
    reply = cloud.answer(app, "POST", "/v1/asr/get_asr_presign_url", presign)
    yield "AsrPresignResponse", "multi", reply
    asr_id = json.loads(reply).get("asr_id", "x")
    yield "AsrPresignResponse", "single", cloud.answer(app, "POST", "/v1/asr/get_asr_presign_url",
                                                        dict(presign, is_multi_upload=False, number=1))
    cloud.answer(app, "POST", "/v1/asr/async", {
        "asr_id": asr_id, "audio_language": "en-US", "audio_pkg_md5": "0" * 32, "audio_num": 1,
        "audio_pkg_name": "a", "audio_pkg_url": "u", "device_sn": "SN1", "need_vad": 1,
        "product_code": "A5230", "config": {"codec": "raw", "format": "wav", "sample_rate": "16000",
                                            "sample_width": "2", "segment_size": "3200"}})
    yield "AsrGetAsrResultResponse", "done", cloud.answer(app, "GET", "/v1/asr/" + asr_id)
    yield "AsrGetAsrResultResponse", "unknown", cloud.answer(app, "GET", "/v1/asr/nope")
    cloud.control("device.serial", device_sn="SN1", device_mac="00:11:22:33:44:55")
    yield "SerialNumberCheckRespone", "known", cloud.answer(app, "POST", "/v1/device/get_device_mac",
                                                            {"product_code": "A5230", "device_sn": "SN1"})
    cloud.control("device.smart_mute", device_mac="00:11:22:33:44:55", is_close=True)
    yield "SmartMuteResponse", "closed", cloud.answer(app, "POST", "/v1/smart_mute/close",
                                                      {"device_mac": "00:11:22:33:44:55", "product_code": "A5230"})
    yield "BaseHttpResponse", "bind", cloud.answer(app, "PUT", "/v1/device/bind", {
        "device": [{"active_time": 1700000000, "device_mac": "m", "device_sn": "s",
                    "firmware_version": "1", "is_active": True, "link_time": 1700000000,
                    "product_code": "A5230"}], "terminal_id": "T1"})
    cloud.control("firmware.release", product_code="A5230", package={
        "version": "1.2.3", "url": "https://storage.example.com/fw/A5230_1.2.3.bin", "md5": "0" * 32,
        "size": 123456, "change_log": "Fixes", "is_forced": False})
    yield "FirmWareVersionInfoRespone", "release", cloud.answer(
        app, "POST", "/v1/device/helmix/A5230/firmware/update",
        {"product_code": "A5230", "product_component": "", "sn": "SN1", "version": "1.0"})
    yield "FirmWareVersionInfoRespone", "none", cloud.answer(
        app, "POST", "/v1/device/helmix/B1/firmware/update",
        {"product_code": "B1", "product_component": "", "sn": "SN1", "version": "1.0"})
    yield "UserMessageDotResponse", "menu", cloud.answer(app, "GET", "/v1/user/user_menu")
    cloud.control("user.messages", msg_category=1, items=[{"id": 7, "type": 1, "created_at": 1700000000,
        "end_time": 1800000000, "content": {"title": "Hi", "content": "<b>x</b>", "msg_type": 2,
        "img": {"url": "https://i/x.png", "width": 10, "height": 20},
        "link": {"copy_writer": "More", "url": {"web": "https://w", "app": "helmix://x"}},
        "share": {"url": "https://s"}, "pop_up_id": 3}}])
    yield "UserMessageResponse", "page", cloud.answer(app, "POST", "/v1/message/get_message", {
        "pagination": {"offset": 0, "page_size": 10}, "top_count": 0, "msg_category": 1, "form_type": "1",
        "content_type": "1", "user": "u1", "area": "US", "category": "1", "product_code": "", "device": "",
        "app_version": "2.5.0", "language": "en-US"})
    yield "SolutionDevResponse", "variants", cloud.answer(
        "shop", "GET", "/api/variants?shopify_domain=shop.example.com&skus[]=A5230011,A5116011")
    yield "SolutionCouponResponse", "coupons", cloud.answer(
        "shop", "GET", "/api/coupons/by_skus?shopify_domain=shop.example.com&skus[]=A5230011,A6150032")


WRITTEN = {
    "AsrConfig": {"codec": "raw", "format": "wav", "sample_rate": 16000, "sample_width": 2, "segment_size": 3200},
    "AsrAsyncRequest": {"asr_id": "a1", "audio_language": "en-US", "audio_num": 2, "audio_pkg_name": "p",
                        "audio_pkg_url": "https://s/p", "config": {"codec": "raw"}, "device_sn": "SN1",
                        "need_vad": True, "product_code": "A5230"},
    "CompleteUploadRequest": {"asr_id": "a1", "file_url": "https://s/f", "operation": 1, "upload_id": "u"},
    "CancelOrderRequest": {"AsrIdList": ["a1", "a2"]},
    "SerialNumberCheckRequest": {"product_code": "A5230", "device_sn": "SN1"},
    "FirmWareVersionInfoRequest": {"product_code": "A5230", "product_component": "", "sn": "SN1", "version": "1.0"},
    "SmartMuteRequest": {"device_mac": "00:11", "product_code": "A5230"},
    "AppVersionRequest": {"system_version": "Debian 12", "system_type": "linux", "guid": "g",
                          "software_version": "2.5.0", "device_sn": "SN1", "product_code": "A5230",
                          "firmware_version": "1.0", "uid": "u1"},
    "DeviceInfoRequest": {"device": [{"active_time": "2024-01-01 00:00:00", "device_mac": "00:11",
                                      "device_sn": "SN1", "firmware_version": "1.0", "is_active": True,
                                      "link_time": "2024-01-01 00:00:00", "product_code": "A5230"}],
                          "terminal_id": "T1"},
    "UploadLogRequestOther": {"email": "a@b.c", "os_version": "Debian 12"},
    "HXDeviceInfo": {"Name": "Cam", "ProductCode": "A5236", "SN": "SN1", "Mac": "00:11", "FWVersion": "1.0"},
    "DongleConnectRecord": {"deviceName": "Headset", "macAddr": "00:11", "conTime": 1700000000},
    "NormalConfig": {"DontShowAsrLicense": False, "RecordingPath": "/home/u/Recordings",
                     "DontShowNoDevConGuidview": True, "DontShowDevConGuidview": False,
                     "DontShowMiniModeGuidview": False, "AppUsegeTime": 12,
                     "ShowFirmwareUpdateMessageBoxHistory": ["A5230:1.2"], "Language": "ja-JP"},
    "DebugConfig": {},
    "ConnnectedDeviceInfoConfig": {"lastDeviceSN": "SN1", "lastDeviceFirwareVersion": "1.0",
                                   "lastProductCode": "A5230", "lastLoginUserId": "u1",
                                   "ConnectDeviceInfos": [{"Name": "Cam", "ProductCode": "A5236", "SN": "SN1",
                                                           "Mac": "", "FWVersion": "1.0"}]},
}


def seeds(put):
    for model, name, body in cloud_replies():
        put("%s-%s" % (model, name), bytes([MODELS.index(model)]) + body)
    for model, value in WRITTEN.items():
        put(model, bytes([MODELS.index(model)]) + compact(value))
    # Near misses: an array body (later elements win), other JSON types, huge numbers.
    put("array-body", bytes([1]) + b'[{"res_code":1},{"need_update":true,"res_code":"2"}]')
    put("wrong-types", bytes([7]) + b'{"res_code":"x","needUpdate":1,"lastPackage":[1],"message":null}')
    put("big-numbers", bytes([0]) + b'{"res_code":9223372036854775807,"message":1e300}')
    put("not-json", bytes([12]) + b'{"data":')
