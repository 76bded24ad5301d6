package com.lumo.mahjong;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * A bridge class that notes its calls, and the test that loads the client into a real virtual machine.
 * Arguments: the library; and, for the library with the probe in it, the folder of the resources.
 */
public class Native {
    static final String TEXT = "红中🀄😀";
    static final List<String> calls = new ArrayList<>();

    static native void WxLoginGetAccessToken(String text);
    static native void WxLoginGetFailToken(String text);
    static native void WxPayResp(String text);
    static native void HuiPayResp(String text);
    static native void GPSGetPos(String text);

    static void LoginWX(String appId, String secret) { note("LoginWX", appId, secret); }
    static void ShareImageWX(String path, int scene) { note("ShareImageWX", path, scene); }
    static void ShareTextWX(String text, int scene) { if (scene < 0) calls.add(text); else note("ShareTextWX", text, scene); }
    static void ShareUrlWX(String url, String title, String about, int scene) { note("ShareUrlWX", url, title, about, scene); }
    static void showWebView(String url) { note("showWebView", url); }
    static void startSoundRecord(String name) { note("startSoundRecord", name.matches("\\d{10}\\.wav")); }
    static String stopSoundRecord() { note("stopSoundRecord"); return TEXT; }
    static void startWeiXinPay(String order) { note("startWeiXinPay", order); }
    static void startHuiPay(String order) { note("startHuiPay", order); }
    static String startGPS() { note("startGPS"); return "started"; }
    static String getGPSLocation() { note("getGPSLocation"); return null; }

    static void versionUpdate(String url, String notes, int size, int mandatory) {
        note("versionUpdate", url, notes, size, mandatory);
        throw new IllegalStateException("thrown on purpose");
    }

    // The probe's.
    static native void prepare(String resources);
    static native void callEverything();
    static native void callOften(int count);
    static native void runFrame();
    static native int servicesCreated();

    static void note(String method, Object... arguments) {
        calls.add(method + Arrays.toString(arguments));
    }

    static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) throw new AssertionError("expected " + expected + " but got " + actual);
    }

    static void expectCalls(String... expected) {
        expect(List.of(expected), calls);
        calls.clear();
    }

    static void answerFromAnotherThread() throws Exception {
        java.util.concurrent.CompletableFuture.runAsync(() -> {
            WxLoginGetAccessToken("appid:top-secret");
            WxLoginGetFailToken(TEXT);
            WxLoginGetFailToken("half \ud83d a pair");
            WxLoginGetFailToken(null);
            WxPayResp("-2");
            HuiPayResp("-1");
            GPSGetPos("112.9,28.2");
        }).get();
    }

    static void testCalls() {
        callEverything();
        expectCalls("LoginWX[, " + TEXT + "]", "ShareImageWX[/shot.png, 1]", "ShareTextWX[a\0b\ufffd, 2]",
                    "ShareUrlWX[https://host/, title, description, 3]", "showWebView[https://host/page]",
                    "versionUpdate[throws, notes, 4, 5]", "startSoundRecord[true]", "stopSoundRecord[]", "same text",
                    "startWeiXinPay[wx|order]", "startHuiPay[hui|order]", "startGPS[]", "getGPSLocation[]",
                    "null is \"\"", "no such method", "no such signature");
        callOften(50);
        expect(100, calls.size());
        calls.clear();
    }

    static void testAnswers() throws Exception {
        answerFromAnotherThread();
        expectCalls();
        expect(0, servicesCreated());
        runFrame();
        // The first answer, of two parts only, ends the sign-in too.
        expectCalls("The authorisation is not app id, secret, code and grant type", "same text",
                    "half \ufffd a pair", "");
        expect(2, servicesCreated());
    }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        if (arguments.length == 1) {
            answerFromAnotherThread();
        } else {
            prepare(arguments[1]);
            testCalls();
            testAnswers();
        }
        System.err.println("All is well");
    }
}
