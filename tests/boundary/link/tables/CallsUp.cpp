// A lower layer calling into a higher one.
int FunctionOfAHigherLayer();
int LowerLayerFunction() { return FunctionOfAHigherLayer(); }
