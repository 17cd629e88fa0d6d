// The .NET side of the save-file benchmark: BinaryFormatter writing and reading the same large record
// in memory. Prints "write_us N" and "read_us N", the mean microseconds of one operation.
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class SaveBench {
    static double MeanMicroseconds(Action operation, double seconds) {
        for (int i = 0; i < 20; i++) operation();  // warm up the JIT and the formatter's caches
        var clock = Stopwatch.StartNew();
        long runs = 0;
        while (clock.Elapsed.TotalSeconds < seconds) {
            operation();
            runs++;
        }
        return clock.Elapsed.TotalMilliseconds * 1000.0 / runs;
    }

    static int Main(string[] args) {
        var record = (UserData)Json.ToRecord(Json.Parse(File.ReadAllText(args[0], Encoding.UTF8)), typeof(UserData));
        var formatter = new BinaryFormatter();
        byte[] bytes;
        using (var stream = new MemoryStream()) {
            formatter.Serialize(stream, record);
            bytes = stream.ToArray();
        }
        double write = MeanMicroseconds(() => {
            using (var stream = new MemoryStream()) formatter.Serialize(stream, record);
        }, 3);
        double read = MeanMicroseconds(() => {
            using (var stream = new MemoryStream(bytes)) formatter.Deserialize(stream);
        }, 3);
        Console.WriteLine("bytes " + bytes.Length);
        Console.WriteLine("write_us " + write.ToString("F1", System.Globalization.CultureInfo.InvariantCulture));
        Console.WriteLine("read_us " + read.ToString("F1", System.Globalization.CultureInfo.InvariantCulture));
        return 0;
    }
}
